/*
 * Compares measured points for sorting by derolment, where both directions share one rule and
 * differ only in the order passed in.
 */
#include "applications/profilescan/model/CPointCacheElement.h"

#include <functional>

namespace QDXApplications
{

namespace
{

template <class Order>
bool precedes(const CPointCacheElement& element, const CArrayElement* otherElement, Order order)
{
    const auto& other = dynamic_cast<const CPointCacheElement&>(*otherElement);
    // An invalid point precedes nothing, not even another invalid one, so such points tie.
    // Ascending, valid derolments 2 and 5 give true one way and false the other.
    return element.isValid() &&
           (!other.isValid() || order(element.tunnelPoint.profileDerolment(), other.tunnelPoint.profileDerolment()));
}

} // namespace

bool CPointCacheElement::compareInvalidAtEnd(const CArrayElement*) const
{
    return isValid();
}

bool CPointCacheElement::compareDeroleAscInvalidAtEnd(const CArrayElement* other) const
{
    return precedes(*this, other, std::less());
}

bool CPointCacheElement::compareDeroleDescInvalidAtEnd(const CArrayElement* other) const
{
    return precedes(*this, other, std::greater());
}

} // namespace QDXApplications
