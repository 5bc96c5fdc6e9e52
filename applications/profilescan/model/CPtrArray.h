#pragma once

#include "business/util/CArrayElement.h"
#include "platform/base/Assertion.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace QDXApplications
{

/// Owns its elements, which stay where they are when the array grows or is sorted. A copy has copies of them.
///
/// An index outside the array is reported as an assertion, and gives null or false.
template <class Element>
class CPtrArray
{
public:
    CPtrArray() = default;
    CPtrArray(CPtrArray&&) noexcept = default;
    CPtrArray(const CPtrArray& other)
    {
        for (const auto& element : other.m_VECTOR)
            add(*element);
    }
    CPtrArray& operator=(CPtrArray other) noexcept
    {
        m_VECTOR.swap(other.m_VECTOR);
        return *this;
    }

    void add(Element element) { m_VECTOR.push_back(std::make_unique<Element>(std::move(element))); }
    int size() const { return static_cast<int>(m_VECTOR.size()); }
    Element* get(int index) { return verify(index) ? m_VECTOR[index].get() : nullptr; }
    const Element* get(int index) const { return verify(index) ? m_VECTOR[index].get() : nullptr; }

    bool removeAt(int index)
    {
        if (!verify(index))
            return false;
        m_VECTOR.erase(m_VECTOR.begin() + index);
        return true;
    }

    void removeAll() { m_VECTOR.clear(); }

    void sort(CMP_ARRAY_ELEMENT::SortModeT mode)
    {
        std::ranges::stable_sort(m_VECTOR, CMP_ARRAY_ELEMENT(mode), [](const auto& element) { return element.get(); });
    }

private:
    bool verify(int index) const
    {
        return HALTools::Verify(index >= 0 && index < size(), "nIndex>=0&&nIndex<m_VECTOR.size()");
    }

    std::vector<std::unique_ptr<Element>> m_VECTOR;
};

} // namespace QDXApplications
