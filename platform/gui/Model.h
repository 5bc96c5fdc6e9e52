#pragma once

#include "platform/Export.h"

#include <memory>

namespace GUI
{

/// Base of an application's model. Make it with std::make_shared; it lives as long as any handler refers to it.
class QDX_PLATFORM_EXPORT ModelC : public std::enable_shared_from_this<ModelC>
{
public:
    virtual ~ModelC() = default;
};

/// Keeps a model alive, and gives access to it.
class QDX_PLATFORM_EXPORT ModelHandlerC
{
public:
    virtual ~ModelHandlerC() = default;

    /// False for null, and for a model that no shared pointer owns.
    bool SetModel(ModelC* model)
    {
        m_model = model ? model->weak_from_this().lock() : nullptr;
        return m_model != nullptr;
    }

    ModelC* GetModel() const { return m_model.get(); }

private:
    std::shared_ptr<ModelC> m_model;
};

} // namespace GUI
