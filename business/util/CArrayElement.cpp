/*
 * Sorts array elements through a predicate that turns a sort mode into a call of one virtual
 * comparison. The call goes to the first element, so its type decides which override runs, and the
 * second is just handed over. The base versions here all end in one helper that reports an
 * assertion and answers true. That answer holds for both orders of a pair, so it is no valid
 * ordering for a standard sort: an element must override the comparison of each mode it is sorted
 * by.
 */
#include "business/util/CArrayElement.h"

#include "platform/base/Assertion.h"

namespace QDXApplications
{

namespace
{

bool unsupportedOrdering()
{
    // The report carries this fixed text and does not tell which comparison was called.
    HALTools::ReportAssertion("false");
    return true;
}

} // namespace

bool CArrayElement::compareInvalidAtEnd(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareDeroleAscInvalidAtEnd(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareDeroleDescInvalidAtEnd(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareStngAsc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareStngDesc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareNumAsc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareNumDesc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareSectionBeginStngAsc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareSectionIndiStngAsc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareOrder2DStngAsc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CArrayElement::compareOrderNumberAsc(const CArrayElement*) const
{
    return unsupportedOrdering();
}

bool CMP_ARRAY_ELEMENT::operator()(const CArrayElement* first, const CArrayElement* second) const
{
    // There is no default branch, so a compiler that checks enum switches can point out a mode
    // added without a case. The first pointer is dereferenced in each case but None and must not
    // be null.
    switch (m_mode)
    {
    case SortModeT::InvalidAtEnd:
        return first->compareInvalidAtEnd(second);
    case SortModeT::DeroleAscInvalidAtEnd:
        return first->compareDeroleAscInvalidAtEnd(second);
    case SortModeT::DeroleDescInvalidAtEnd:
        return first->compareDeroleDescInvalidAtEnd(second);
    case SortModeT::StngAsc:
        return first->compareStngAsc(second);
    case SortModeT::StngDesc:
        return first->compareStngDesc(second);
    case SortModeT::NumAsc:
        return first->compareNumAsc(second);
    case SortModeT::NumDesc:
        return first->compareNumDesc(second);
    case SortModeT::SectionBeginStngAsc:
        return first->compareSectionBeginStngAsc(second);
    case SortModeT::SectionIndiStngAsc:
        return first->compareSectionIndiStngAsc(second);
    case SortModeT::Order2DStngAsc:
        return first->compareOrder2DStngAsc(second);
    case SortModeT::OrderNumberAsc:
        return first->compareOrderNumberAsc(second);
    case SortModeT::None:
        break;
    }
    // Reached for None, and for a number cast to the enum that matches no case.
    return true;
}

} // namespace QDXApplications
