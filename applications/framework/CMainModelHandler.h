#pragma once

#include "applications/framework/CMainModel.h"
#include "platform/base/Assertion.h"

namespace QDXApplications
{

/// Binds one of the platform's model handlers to the main model, and leads to the model's parts.
template <class Handler>
class MainModelAccess : public Handler
{
public:
    CMainModel* getMainModel() const { return static_cast<CMainModel*>(this->GetModel()); }
    CTalVeroModel* getTalVeroModel() const { return getMainModel()->getTalVeroModel(); }
    CSetoutModel* getSetoutModel() const { return getMainModel()->getSetoutModel(); }
    CSetupModel* getSetupModel() const { return getMainModel()->getSetupModel(); }
    QDXApplicationsBusiness::ProjectHelper* getProjectHelper() const { return getMainModel()->getProjectHelper(); }
    CLabelProvider* getLabelProvider() const { return getMainModel()->getLabelProvider(); }

protected:
    /// `refusal` is the assertion for a model that the handler does not take.
    MainModelAccess(CMainModel* model, const char* refusal)
    {
        HALTools::Verify(model, "pModel");
        HALTools::Verify(this->SetModel(model), refusal);
    }
};

/// How a dialog reaches the main model.
class CMainModelHandler : public MainModelAccess<GUI::ModelHandlerC>
{
public:
    explicit CMainModelHandler(CMainModel* model) : MainModelAccess(model, "bSet") {}
};

} // namespace QDXApplications
