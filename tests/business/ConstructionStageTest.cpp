/*
 * Checks what a construction stage gives at a stationing: the design profile, which may be built
 * between two others, the cross slope and the axis definition. The fixture takes the first stage
 * of the sample tunnel with its two profiles, and the tests replace the stage's definitions and
 * ask again. Changes to a profile or an axis must show in the next answer, and values outside an
 * enumeration give either no profile or an exception that names them.
 */
#include "business/model/TubeAxis.h"
#include "calculations/profile/ThProfileCalculator.h"
#include "tests/support/SampleProjects.h"
#include "tests/support/Throws.h"

namespace QDXApplicationsBusiness
{
namespace
{

using namespace QDX::Testing;
using SectionType = TheoreticalSectionElementType;

class ExcavationStage : public testing::Test
{
protected:
    // Each section starts from the standard profile; only the end profile varies.
    auto section(SectionType type, double start, double end, const std::shared_ptr<TheoreticalProfile>& endProfile)
    {
        return std::make_shared<TheoreticalSectionElement>(type, start, end, m_standard, endProfile);
    }

    auto profileAt(double stationing) { return m_stage.theoreticalProfileAtHeadingStationing(stationing); }

    double rightWallAt(double stationing)
    {
        constexpr double kFarRight = 20.0;
        // Drops a point from far outside onto the contour. It has to lie beyond the widest wall,
        // which is 8 m out, so that the nearest contour point is on the right wall.
        return profileAt(stationing)->profileCalculator()->calculateProfilePoint({kFarRight, 0.0}).point.x;
    }

    // Declared first, because the members below are initialised from it.
    std::shared_ptr<Project> m_project = readProject(tunnelProjectFile());
    ConstructionStage& m_stage = *m_project->workingHeading()->constructionStages()[0];
    std::shared_ptr<TheoreticalProfile> m_standard = m_stage.theoreticalProfiles()[0];
    std::shared_ptr<TheoreticalProfile> m_layBy = m_stage.theoreticalProfiles()[1];
};

TEST_F(ExcavationStage, TheFirstSectionThatCoversAStationingDecides)
{
    // Both ends belong to a section, and the first match decides even if it gives nothing. At 10
    // the constant section still answers, with its start profile. At 15 the unknown type gives
    // none, although the last section covers it too, and at 30 neither does a widening of no
    // length.
    m_stage.theoreticalSectionsDefinition(
        {section(SectionType::Constant, 0, 10, m_layBy), section(SectionType{2}, 10, 20, m_layBy),
         section(SectionType::Interpolated, 30, 30, m_layBy), section(SectionType::Interpolated, 0, 40, m_standard)});
    EXPECT_EQ(profileAt(0), m_standard);
    EXPECT_EQ(profileAt(10), m_standard);
    EXPECT_EQ(profileAt(15), nullptr);
    EXPECT_EQ(profileAt(30), nullptr);
    EXPECT_EQ(profileAt(35), m_standard);
    EXPECT_EQ(profileAt(40.001), nullptr);
}

TEST_F(ExcavationStage, TheWideningHasAProfileOfItsOwnAtEachStationing)
{
    const auto profile = profileAt(1335);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->name(), L"Standard - Lay-by");
    EXPECT_EQ(profile->id(), L"");
    EXPECT_EQ(&profile->parentConstructionStage(), &m_stage);
    // The first profile is still held, so a second one at the same address cannot be mistaken for
    // a new object.
    EXPECT_NE(profile, profileAt(1335));

    EXPECT_NEAR(rightWallAt(1335), 5.75, 1e-3);
    EXPECT_NEAR(rightWallAt(1345), 7.25, 1e-3);
    EXPECT_NEAR(rightWallAt(1405), 7.25, 1e-3);

    // The map draws the elements, so they must be the contour that points are compared with.
    TheoreticalProfile drawn(m_stage);
    drawn.elements(profile->elements());
    EXPECT_NEAR(drawn.profileCalculator()->calculateProfilePoint({4.0, 5.0}).distance,
                profile->profileCalculator()->calculateProfilePoint({4.0, 5.0}).distance, 1e-9);
}

TEST_F(ExcavationStage, AChangedProfileReplacesWhatWasBuiltFromIt)
{
    EXPECT_NEAR(rightWallAt(1100), 5.0, 1e-9);
    EXPECT_NEAR(rightWallAt(1340), 6.5, 1e-3);
    // The walls were asked for before the change, so anything kept from then must be dropped.
    // Between two equal contours the widening is 8.0 throughout.
    m_standard->elements(m_layBy->elements());
    EXPECT_NEAR(rightWallAt(1100), 8.0, 1e-9);
    EXPECT_NEAR(rightWallAt(1340), 8.0, 1e-3);
}

TEST_F(ExcavationStage, GivesTheTransverseSlopeInPercent)
{
    // At 1222.5 a quarter of the transition from 1200 to 1290 is done, and with it a quarter of
    // the 4 percent.
    EXPECT_NEAR(m_stage.transverseSlopeAtHeadingStationing(1222.5), 1.0, 1e-9);
    EXPECT_EQ(m_stage.transverseSlopeAtHeadingStationing(2001), 0.0);

    // The linear element has no length, so there is nothing to interpolate over and the mean of 1
    // and 2 is given. The constant one keeps its start value.
    m_stage.transverseSlopeDefinition(
        {std::make_shared<TransverseSlopeElement>(TransverseSlopeElementType::Linear, 5, 5, 1, 2),
         std::make_shared<TransverseSlopeElement>(TransverseSlopeElementType::Constant, 0, 10, 3, 4)});
    EXPECT_EQ(m_stage.transverseSlopeAtHeadingStationing(5), 1.5);
    EXPECT_EQ(m_stage.transverseSlopeAtHeadingStationing(10), 3.0);
}

TEST_F(ExcavationStage, RefusesTypesOutsideTheirEnumeration)
{
    m_layBy->elements({std::make_shared<TheoreticalProfileElement>(TheoreticalProfileElementType{2}, 0, 0, 1, 1, 0)});
    EXPECT_THAT([&] { m_layBy->profileDefinition(); }, ThrowsText("invalid theoretical profile element type"));
    EXPECT_EQ(profileAt(1340), nullptr);

    // Each fault is added to the ones before and must be reported ahead of them: the heading type
    // is looked at first, then the plan, then the gradient.
    const auto buildAxis = [&] { m_stage.axisDefinition(); };
    Heading& heading = *m_project->workingHeading();
    auto& axis = dynamic_cast<TubeAxis&>(*heading.axis());
    axis.verticalAlignment({std::make_shared<VerticalAlignmentElement>(VerticalAlignmentType{3}, 0, 0, 0)});
    EXPECT_THAT(buildAxis, ThrowsText("invalid vertical alignment type"));
    axis.horizontalAlignment(
        {std::make_shared<HorizontalAlignmentElement>(HorizontalAlignmentType{3}, 0, 0, 0, 0, 0, 0, 1)});
    EXPECT_THAT(buildAxis, ThrowsText("invalid horizontal alignment type"));
    heading.headingType(HeadingType{2});
    EXPECT_THAT(buildAxis, ThrowsText("invalid heading type"));
}

} // namespace
} // namespace QDXApplicationsBusiness
