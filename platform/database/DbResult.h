#pragma once

#include "platform/base/DateTime.h"
#include "platform/database/DbGenericResult.h"
#include "platform/database/DbIterator.h"

#include <string>

namespace ODM
{

/// A named record that an application hangs on a technical point. Either reference may be empty; one to
/// an object that was abandoned is a DbErrorC.
class QDX_PLATFORM_EXPORT DbResultC : public DbGenericResultC
{
public:
    using DbGenericResultC::DbGenericResultC;

    void SetTechnicalPoint(const DbTechnicalPointRefC& point);
    void SetName(std::string_view name);
    void SetApplication(const DbApplicationRefC& application);
    void SetTime(GeoMath::DateTime time);
    std::string GetName() const;
};

/// Searches the results of one application instance.
class QDX_PLATFORM_EXPORT DbResultFinderC
{
public:
    explicit DbResultFinderC(const DbAddress& application) : m_application(application) {}

    /// Those of exactly that name, oldest first.
    DbIteratorC<DbResultC> Search(std::string_view name) const;

private:
    DbAddress m_application;
};

} // namespace ODM
