/*
 * Checks how elements and attributes are found in a small parsed XML document, and that what is
 * absent is reported by an exception.
 */
#include "data/XmlHelper.h"

#include "data/QdxProjectConstants.h"
#include "tests/support/Throws.h"

#include <tinyxml.h>

namespace QDXApplicationsData
{
namespace
{

using QDX::Testing::ThrowsText;
using Xml = QdxProjectConstants;

// Owns the parsed document for one test; the pointers from root() and from the look-ups point into
// it.
class XmlLookUp : public testing::Test
{
protected:
    XmlLookUp()
    {
        // The Task between the two points makes the walk prove that it skips siblings of another
        // name.
        m_document.Parse(
            R"(<Values Name="North drive" NumElements="2"><Point X="2.5"/><Task/><Point X="-1"/></Values>)");
    }

    const TiXmlElement* root() const { return m_document.RootElement(); }

private:
    TiXmlDocument m_document;
};

TEST_F(XmlLookUp, WalksTheChildrenOfOneName)
{
    EXPECT_EQ(XmlHelper::findStringAttribute(root(), Xml::NAME_ATTRIBUTE), L"North drive");
    EXPECT_EQ(XmlHelper::findIntegerAttribute(root(), Xml::NUMELEMENTS_ATTRIBUTE), 2);

    std::vector<double> offsets;
    // The two calls end differently: getNextChildElement gives null after the last Point, which
    // stops the loop, while findChildElement throws when there is none at all.
    for (auto* point = XmlHelper::findChildElement(root(), Xml::POINT_ELEMENT); point;
         point = XmlHelper::getNextChildElement(point))
        offsets.push_back(XmlHelper::findDoubleAttribute(point, Xml::X_ATTRIBUTE));
    EXPECT_THAT(offsets, testing::ElementsAre(2.5, -1.0));
}

TEST_F(XmlLookUp, ReportsWhatIsMissingOrNoNumber)
{
    EXPECT_FALSE(XmlHelper::hasChildElement(root(), Xml::PROJECT_ELEMENT));
    EXPECT_THAT([&] { XmlHelper::findChildElement(root(), Xml::PROJECT_ELEMENT); }, ThrowsText("not found"));
    EXPECT_THAT([&] { XmlHelper::findStringAttribute(root(), Xml::ID_ATTRIBUTE); }, ThrowsText("not found"));
    // A text that is no number gives the same "not found" as an absent attribute.
    EXPECT_THAT([&] { XmlHelper::findDoubleAttribute(root(), Xml::NAME_ATTRIBUTE); }, ThrowsText("not found"));
    EXPECT_THAT([&] { XmlHelper::findIntegerAttribute(root(), Xml::NAME_ATTRIBUTE); }, ThrowsText("not found"));
}

} // namespace
} // namespace QDXApplicationsData
