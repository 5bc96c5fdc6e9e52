/*
 * Maps the measurement number and comment of a profile to named fields of a generic result,
 * through the read and write of RecordAccessor.
 */
#pragma once

#include "data/job/RecordAccessor.h"

namespace QDXApplicationsData
{

/// One profile of a position. It hangs on the first point of the profile.
class CTalveroApplResMeasInfoAccessor : public RecordAccessor
{
public:
    using RecordAccessor::RecordAccessor;

    const char* GetAccessorName() const override { return "QDXApplicationsTalveroMeasInfo"; }

    // Needs an attached record, because the setters throw without one.
    void initDefaults()
    {
        setMeasNumber(kNoNumber);
        setComment({});
    }

    // An absent field and one set by initDefaults both read as -1.
    int getMeasNumber() const { return read<int>(c_szKEY_MeasNumber, kNoNumber); }
    StringC getComment() const { return read<StringC>(c_szKEY_Comment); }

    void setMeasNumber(int value) { write(c_szKEY_MeasNumber, value); }
    void setComment(const StringC& value) { write(c_szKEY_Comment, value); }

private:
    // Getter and setter share each key; values stored under an old key are not read after a
    // rename.
    static constexpr const char* c_szKEY_MeasNumber = "MeasNumber";
    static constexpr const char* c_szKEY_Comment = "Comment";
};

} // namespace QDXApplicationsData
