#pragma once

#include "data/Export.h"

#include <string>

class TiXmlElement;

namespace QDXApplicationsData
{

/// Look-ups in an XML element. Those named find throw "not found" for what is missing or is not the number asked for.
class QDX_DATA_EXPORT XmlHelper
{
public:
    static std::wstring findStringAttribute(const TiXmlElement* element, const std::wstring& name);
    static double findDoubleAttribute(const TiXmlElement* element, const std::wstring& name);
    static int findIntegerAttribute(const TiXmlElement* element, const std::wstring& name);

    static bool hasChildElement(const TiXmlElement* element, const std::wstring& name);
    static const TiXmlElement* findChildElement(const TiXmlElement* element, const std::wstring& name);
    /// Null when there is no child of that name.
    static const TiXmlElement* getFirstChildElement(const TiXmlElement* element, const std::wstring& name);
    /// The next sibling of the same name, or null.
    static const TiXmlElement* getNextChildElement(const TiXmlElement* element);

    /// One character for one, without any encoding.
    static std::string w2c(const std::wstring& text);
    static std::wstring c2w(const std::string& text);
};

} // namespace QDXApplicationsData
