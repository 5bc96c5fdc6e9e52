#pragma once

#include "platform/base/StringC.h"
#include "platform/database/DbRef.h"

namespace ODM
{

/// A point's id. Its coordinates are those of the technical point that refers to it. Ids need not be unique.
class QDX_PLATFORM_EXPORT DbPointC : public DbObjectC
{
public:
    static constexpr std::string_view kTable = "point_ids";
    using DbObjectC::DbObjectC;

    void SetId(const StringC& id);
    StringC GetId() const;
};

} // namespace ODM
