/*
 * Guards the base of the record accessors: construction is expected without a record, and writing
 * requires an attached one.
 */
#include "data/job/RecordAccessor.h"

#include "platform/base/Assertion.h"
#include "platform/database/DbError.h"

namespace QDXApplicationsData
{

// The report does not stop construction; the accessor keeps the result it was given.
RecordAccessor::RecordAccessor(const ODM::DbGenericResultC* result) : DbGenericResultAccessorC(result)
{
    if (GetGenericResult())
        HALTools::ReportAssertion("false");
}

ODM::DbGenericResultC RecordAccessor::record() const
{
    // Throwing DbErrorC lets a write before Attach end in the same handler as a database error, so
    // transact does not commit.
    if (!GetGenericResult())
        throw ODM::DbErrorC("the accessor is attached to no record");
    return *GetGenericResult();
}

} // namespace QDXApplicationsData
