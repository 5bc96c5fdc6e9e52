/*
 * Checks that settings survive a restart and that stored records keep their layout. Some tests
 * write through one model and read with a new one. Others write raw values in the order of an
 * older version, or read a record back value by value. The archive holds plain values in sequence,
 * so each reader has to take exactly what its record holds, or the next record starts at the wrong
 * place. The last tests restore a project from its stored name and stage.
 */
#include "applications/profilescan/CTalVeroModel.h"
#include "applications/setout/CSetoutModel.h"
#include "applications/setup/CSetupModel.h"
#include "platform/base/PersistentStore.h"
#include "tests/applications/framework/MainModelTest.h"
#include "tests/fixture/PlugInTest.h"

namespace QDXApplications
{

namespace
{

using namespace QDXApplicationsBusiness;
using namespace QDXApplicationsData;
using QDX::Calculations::ENHPoint;

// The comma fold writes from left to right. The type of each argument decides what is stored, so
// callers write short{0} or '0' where a plain 0 would be an int.
template <typename... Values>
void writeAll(CPI::ConfigSetArchiveC& store, const Values&... values)
{
    (store.Write(values), ...);
}

/// Reads as many values as are given, each of its type, and expects nothing else to be there.
template <typename... Values>
void expectLayout(CPI::ConfigSetArchiveC& store, const Values&... values)
{
    // Counts from 1 and is printed on failure, to tell which value of a long list is wrong.
    int place = 0;
    const auto expectNext = [&]<typename Value>(const Value& expected)
    {
        // Reads with the type of the expected value, so the caller's list fixes the types as well
        // as the numbers.
        Value stored{};
        ++place;
        EXPECT_TRUE(store.Read(stored)) << place;
        EXPECT_EQ(stored, expected) << place;
    };
    (expectNext(values), ...);
    // Finds a value that was added at the end of a record.
    EXPECT_TRUE(store.IsAtEnd());
}

class Settings : public MainModelTest
{
protected:
    static std::shared_ptr<CMainModel> nextStart()
    {
        // A new model shares nothing with the one under test, so what it knows was read from the
        // store.
        auto model = std::make_shared<CMainModel>();
        model->readPersistentData();
        return model;
    }

    static std::filesystem::path file() { return Common::PersistentStoreC(kApplicationId).GetFile(); }
};

TEST_F(Settings, OfAllApplicationsSurviveARestart)
{
    loadTunnel();
    m_model->getTalVeroModel()->setSurveyor("Jürg");
    m_model->getSetoutModel()->setPoint2({1.0, 2.0, 3.0});
    m_model->getSetoutModel()->setPrismHeight(1.3);
    m_model->getSetupModel()->setAutomaticMode(true);
    ASSERT_TRUE(m_model->writePersistentData());

    const auto next = nextStart();
    EXPECT_EQ(next->projectFileName(), "Tunnel Süd.kvprx");
    // The test sets no stage: it was taken over when the tunnel was loaded.
    EXPECT_EQ(next->constructionStageId(), "excavation");
    EXPECT_EQ(next->getTalVeroModel()->getSurveyor(), "Jürg");
    EXPECT_EQ(next->getSetoutModel()->getPoint2(), ENHPoint(1.0, 2.0, 3.0));
    EXPECT_EQ(next->getSetoutModel()->getPrismHeight(), 1.3);
    EXPECT_TRUE(next->getSetupModel()->getAutomaticMode());
}

TEST_F(Settings, ThatCannotBeStoredAreNotReportedAsStored)
{
    // Puts a folder where the settings file belongs. As it is not empty, a file cannot simply take
    // its place.
    std::filesystem::create_directories(file() / "in the way");
    EXPECT_FALSE(m_model->writePersistentData());
}

TEST_F(Settings, OfTooOldAStoreAreIgnored)
{
    Common::PersistentStoreC store(kApplicationId);
    // The main record below is written in full, so its absence afterwards is due to this number.
    // The next test shows that version 3 is read.
    store.WriteVersion(2);
    m_model->setProjectFileName("Old.kvprx");
    m_model->writeMainRecord(store);
    ASSERT_TRUE(store.Commit());
    EXPECT_EQ(nextStart()->projectFileName(), "");
}

using OlderSettings = QDX::Testing::PlugInTest;

TEST_F(OlderSettings, AreReadAsFarAsTheyGo)
{
    // Leaves the application first, so that it does not write its own settings over the store
    // prepared here.
    play("key Esc");
    Common::PersistentStoreC store(kApplicationId);
    store.WriteVersion(3);
    // A main record of version 7 with two listed points, empty application parts, and a setup of version 1.
    writeAll(store, 7, 7, StringC(), true, 0, 0, 0, 0.0, 0, 0, StringC("Tunnel Süd.kvprx"));
    // The count, then a flag and three coordinates for each point. They have to be read past to
    // reach the records that follow.
    writeAll(store, 2, true, 1.0, 2.0, 3.0, false, 4.0, 5.0, 6.0, '0');
    writeAll(store, 0, 0);
    // Version 1 ends with the angle, so field 5 shows its default, "No". The angle is stored in
    // radians and shown in gon, as 0.0300.
    writeAll(store, 1, short{0}, StringC("Old prism"), 6, 0.02, GeoMath::ConvertAngleToRadians(0.03));
    ASSERT_TRUE(store.Commit());

    play("start", "choose 1", "choose 4", "expect Project: Tunnel Süd", "expect Construction stage: Excavation");
    play("key Esc", "key Esc", "choose 3", "choose 1");
    EXPECT_THAT((std::vector{field(1), field(3), field(4), field(5), field(6), field(7)}),
                testing::ElementsAre("Manual", "Old prism", "6", "No", "0.020", "0.0300"));
}

TEST(StoredRecords, KeepWhatAnOlderVersionLacks)
{
    CPI::ConfigSetArchiveC store;
    // Version 5 ends with the project name. The setup follows in the same store, so reading one
    // value too many or too few here would spoil it as well.
    writeAll(store, 5, 5, StringC(), false, 0, 0, 0, 0.0, 0, 0, StringC("Old.kvprx"));
    writeAll(store, 2, short{-1}, StringC(), 4, 0.01, 0.001, true);

    CProgramPersistance main;
    // Set before reading, to show that a value the older record lacks is left as it was and not
    // cleared. The automatic mode below is set for the same reason.
    main.constructionStageId = "kept";
    main.read(store);
    CSetupModelData setup;
    setup.automaticMode = true;
    setup.read(store);

    EXPECT_EQ(main.projectFileName, "Old.kvprx");
    EXPECT_EQ(main.constructionStageId, "kept");
    // A stored mode of -1 is passed on as it is.
    EXPECT_EQ(static_cast<int>(setup.measMode), -1);
    EXPECT_TRUE(setup.measureTwoFaces && setup.automaticMode);
}

TEST(StoredRecords, MainRecordAndSetupKeepTheirLayout)
{
    CPI::ConfigSetArchiveC store;
    CProgramPersistance main;
    main.spareText = "ab";
    main.projectFileName = "P.kvprx";
    main.constructionStageId = "lining";
    main.write(store);
    CSetupModelData().write(store);

    // Older records are read by their version number, so a change to this order or to a type needs
    // a new version. The setup record begins with its own version, 3.
    expectLayout(store, 10, 10, StringC("ab"), false, 2, 2, 2, 0.0, 2, 2, StringC("P.kvprx"), '0', 7, '0',
                 StringC("lining"), //
                 3, short{0}, StringC("Dudoz Circ Prism"), 4, 0.01, GeoMath::ConvertAngleToRadians(0.1), false, false);
}

TEST(StoredRecords, SetoutOfVersionThreeIsReadPastItsOlderParts)
{
    CPI::ConfigSetArchiveC store;
    writeAll(store, 3);
    // The parts of the record each begin with a version of their own, here 5, then 1 three times,
    // then 2 for the job.
    writeAll(store, 5, false, 0, false, false, false, true, short{}, false, short{}, short{}, true, true, false);
    writeAll(store, 1, short{}, false, short{}, short{1}, false, 0.01, 0.05, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
    writeAll(store, 1, 0.0, 0.0, 0.0, 1, 0.0, 0.0, 0.0);
    writeAll(store, 1, short{}, short{}, false);
    // The job's values count up from 1 to 18, so two fields read in the wrong order would show.
    // The points take three each: 12 to 14 and 15 to 17.
    writeAll(store, 2, 0U, short{5}, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0, 9.0, 10.0, 11.0);
    writeAll(store, 12.0, 13.0, 14.0, 15.0, 16.0, 17.0, 18.0);

    CSetoutModelData data;
    // Set beforehand, to show that the older configuration is read past without being taken over.
    data.configuration.positioningMode = TPosMethod::OwnSetup;
    data.read(store);

    // Reaching the end without a failure means that the older parts were skipped by exactly their
    // length.
    EXPECT_TRUE(store.IsAtEnd() && !store.HasFailed());
    EXPECT_EQ(data.configuration.positioningMode, TPosMethod::OwnSetup);
    const CSetoutJobData& job = data.job;
    EXPECT_EQ(job.jobType, StandaloneJobType::LineOffsets);
    EXPECT_THAT((std::vector{job.designStationing, job.designAxisOffset2, job.designAxisOffset1, job.designHeight,
                             job.stationingInterval, job.axisOffset2Interval, job.axisOffset1Interval, job.lineOffset1,
                             job.lineOffset2, job.lineInterval1, job.lineInterval2, job.point1.east, job.point2.height,
                             job.heightInterval}),
                testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18));
}

TEST(StoredRecords, TunnelPointKeepsItsLayout)
{
    CTunnelPoint point;
    point.setAxis({.axisPoint = {1300.0, -2.0, 3.0}, .azimuth = 0.9, .longitudinalSlope = 0.02, .radius = 450.0});
    point.setProfile(0.15, 6.5);
    CPI::ConfigSetArchiveC store;
    point.write(store);
    // The stored order is not that of the initialiser above: azimuth and radius come before the
    // axis point, and the slope after it.
    expectLayout(store, 1, 1, 0.9, 450.0, 1300.0, -2.0, 3.0, true, 0.02, 0.0, 0.15, 6.5, true);
}

using LastProject = MainModelTest;

TEST_F(LastProject, ComesBackInTheStationingModeOfTheRunningApplication)
{
    m_model->setProjectFileName("Tunnel Süd.kvprx");
    m_model->getSetoutModel()->setStationingCalculationMode(StationingCalculationMode::Tunnelmeter3d);
    // The setout mode comes first, so the second round has to switch the tunnel metre off again
    // and not just leave it off.
    for (const ApplicationMode mode : {ApplicationMode::Setout, ApplicationMode::ProfileScanning})
    {
        m_model->setApplicationMode(mode);
        ASSERT_TRUE(m_model->restoreLastProject());
        const bool tunnelmeter = mode == ApplicationMode::Setout;
        EXPECT_EQ(m_model->getProjectHelper()->tunnelmeterHelper().is3dTunnelMeterUsed(), tunnelmeter);
        EXPECT_EQ(m_model->getLabelProvider()->stationingLabel(), tunnelmeter ? "Tunnel metre" : "Stationing");
    }
}

TEST_F(LastProject, FallsBackToItsFirstStageOrToNone)
{
    m_model->setProjectFileName("Tunnel Süd.kvprx");
    m_model->setConstructionStageId("removed by the office");
    // A stage that the project does not have is no failure: the first stage takes its place.
    ASSERT_TRUE(m_model->restoreLastProject());
    EXPECT_EQ(m_model->getProjectHelper()->currentConstructionStage()->id(), L"excavation");

    // With the files gone, restoring fails and also drops the project loaded a moment ago.
    std::filesystem::remove_all(stick() / "QDX");
    EXPECT_FALSE(m_model->restoreLastProject());
    EXPECT_FALSE(m_model->getProjectHelper()->projectIsSet());
}

TEST_F(LastProject, PlacesTheStationOnlyWhereTheAxisPasses)
{
    loadTunnel();
    // A point made from stationing 1100 and two offsets has to give that stationing back.
    const ENHPoint onAxis = m_model->getProjectHelper()->axisCalculatorHelper().calculateToAbsolute({1100.0, 1.0, 0.5});
    m_model->setStationPoint(onAxis);
    ASSERT_TRUE(m_model->calculateStationAxisPoint());
    EXPECT_NEAR(m_model->getStationTunnelPoint()->stationing(), 1100.0, 1e-6);
    EXPECT_NEAR(m_model->getStationTunnelPoint()->axisPart().azimuth, 0.9, 1e-9);

    // The origin of the grid lies thousands of kilometres from the axis. The position found before
    // must not stay valid after this.
    m_model->setStationPoint({});
    EXPECT_FALSE(m_model->calculateStationAxisPoint());
    EXPECT_FALSE(m_model->getStationTunnelPoint()->isAxisValid());
}

} // namespace

} // namespace QDXApplications
