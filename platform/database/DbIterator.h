#pragma once

#include "platform/database/DbRef.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace ODM
{

/// What a search found, standing on the first hit. Later changes to the job do not reach it.
template <typename Object>
class DbIteratorC
{
public:
    explicit DbIteratorC(std::vector<DbRefC<Object>> hits) : m_hits(std::move(hits)) {}

    void Reset() { m_index = 0; }
    bool Not_done() const { return m_index < m_hits.size(); }
    void Next() { ++m_index; }
    /// Empty when done.
    DbRefC<Object> GetElement() const { return Not_done() ? m_hits[m_index] : DbRefC<Object>(); }

private:
    std::vector<DbRefC<Object>> m_hits;
    std::size_t m_index = 0;
};

} // namespace ODM
