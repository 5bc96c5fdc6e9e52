/*
 * Switches the instrument on before creating a main model for each test, and drops the model first
 * afterwards.
 */
#pragma once

#include "applications/framework/CMainModel.h"
#include "business/project/ProjectPersistencyHelper.h"
#include "tests/fixture/HostTest.h"

namespace QDXApplications
{

/// A main model on a switched-on instrument, without the screens.
class MainModelTest : public QDX::Testing::HostTest
{
protected:
    void SetUp() override
    {
        // Comes first, so that the model is created on a running instrument.
        host();
        m_model = std::make_shared<CMainModel>();
    }

    void TearDown() override
    {
        // The test's share of the model goes while the host is still there.
        m_model.reset();
        HostTest::TearDown();
    }

    void loadTunnel()
    {
        m_model->setProject(QDXApplicationsBusiness::ProjectPersistencyHelper::loadProject(L"Tunnel Süd.kvprx"));
    }

    std::shared_ptr<CMainModel> m_model;
};

} // namespace QDXApplications
