#pragma once

#include "business/Export.h"

namespace QDXApplications
{

/// An element of a sortable array. Each comparison is true when this element goes before the other.
///
/// An element overrides the orderings it supports; the others report an assertion and answer true.
class QDX_BUSINESS_EXPORT CArrayElement
{
public:
    CArrayElement() = default;
    CArrayElement(const CArrayElement&) = default;
    CArrayElement& operator=(const CArrayElement&) = default;
    virtual ~CArrayElement() = default;

    virtual bool compareInvalidAtEnd(const CArrayElement* other) const;
    virtual bool compareDeroleAscInvalidAtEnd(const CArrayElement* other) const;
    virtual bool compareDeroleDescInvalidAtEnd(const CArrayElement* other) const;
    virtual bool compareStngAsc(const CArrayElement* other) const;
    virtual bool compareStngDesc(const CArrayElement* other) const;
    virtual bool compareNumAsc(const CArrayElement* other) const;
    virtual bool compareNumDesc(const CArrayElement* other) const;
    virtual bool compareSectionBeginStngAsc(const CArrayElement* other) const;
    virtual bool compareSectionIndiStngAsc(const CArrayElement* other) const;
    virtual bool compareOrderNumberAsc(const CArrayElement* other) const;
    virtual bool compareOrder2DStngAsc(const CArrayElement* other) const;
};

/// The predicate that sorts array elements by one of their comparisons.
class QDX_BUSINESS_EXPORT CMP_ARRAY_ELEMENT
{
public:
    enum class SortModeT
    {
        None = 0, ///< True for every pair, which is no ordering: never sort with it.
        InvalidAtEnd = 1,
        DeroleAscInvalidAtEnd = 2,
        DeroleDescInvalidAtEnd = 3,
        StngAsc = 4,
        StngDesc = 5,
        NumAsc = 6,
        NumDesc = 7,
        SectionBeginStngAsc = 8,
        SectionIndiStngAsc = 9,
        Order2DStngAsc = 10,
        OrderNumberAsc = 11,
    };

    explicit CMP_ARRAY_ELEMENT(SortModeT mode = SortModeT::None) : m_mode(mode) {}

    bool operator()(const CArrayElement* first, const CArrayElement* second) const;

private:
    SortModeT m_mode;
};

} // namespace QDXApplications
