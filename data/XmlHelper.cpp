/*
 * Looks up attributes and child elements of a TinyXML element by wide name. The find methods throw
 * "not found" where the has and get methods answer with false or null, and the child look-ups
 * share getFirstChildElement. Names are narrowed by w2c on the way in, and attribute texts widened
 * by c2w on the way out.
 */
#include "data/XmlHelper.h"

#include <tinyxml.h>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace QDXApplicationsData
{
namespace
{

void requireFound(bool found)
{
    if (!found)
        throw std::runtime_error("not found");
}

} // namespace

std::wstring XmlHelper::findStringAttribute(const TiXmlElement* element, const std::wstring& name)
{
    const char* text = element->Attribute(w2c(name).c_str());
    requireFound(text != nullptr);
    return c2w(text);
}

double XmlHelper::findDoubleAttribute(const TiXmlElement* element, const std::wstring& name)
{
    // TinyXML's own query follows the locale, and under one with a decimal comma would read 2.5 as 2.
    std::wistringstream text(findStringAttribute(element, name));
    text.imbue(std::locale::classic());
    double value = 0.0;
    // A text that does not begin with a number is reported like a missing attribute.
    requireFound(!(text >> value).fail());
    return value;
}

int XmlHelper::findIntegerAttribute(const TiXmlElement* element, const std::wstring& name)
{
    int value = 0;
    // TinyXML has separate codes for a missing attribute and for one that is no integer; both end
    // as "not found".
    requireFound(element->QueryIntAttribute(w2c(name).c_str(), &value) == TIXML_SUCCESS);
    return value;
}

bool XmlHelper::hasChildElement(const TiXmlElement* element, const std::wstring& name)
{
    return getFirstChildElement(element, name) != nullptr;
}

const TiXmlElement* XmlHelper::findChildElement(const TiXmlElement* element, const std::wstring& name)
{
    const TiXmlElement* child = getFirstChildElement(element, name);
    requireFound(child != nullptr);
    return child;
}

const TiXmlElement* XmlHelper::getFirstChildElement(const TiXmlElement* element, const std::wstring& name)
{
    return element->FirstChildElement(w2c(name).c_str());
}

const TiXmlElement* XmlHelper::getNextChildElement(const TiXmlElement* element)
{
    // An element's value is its tag name, so this steps over siblings with other names and gives
    // null after the last match.
    return element->NextSiblingElement(element->Value());
}

std::string XmlHelper::w2c(const std::wstring& text)
{
    return {text.begin(), text.end()};
}

std::wstring XmlHelper::c2w(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    // Taken as unsigned, the byte 0xE9 becomes 233; a signed char would give a negative value.
    std::ranges::transform(text, wide.begin(), [](unsigned char character) { return character; });
    return wide;
}

} // namespace QDXApplicationsData
