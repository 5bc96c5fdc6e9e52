/*
 * Maps position information to named fields of a generic result. JobDbAccessBase attaches it to a
 * new result to fill the fields, to a remembered one to rewrite the comment, and to found ones to
 * read the position number. Methods are held as texts, so the conversion from enum values has to
 * happen before the setters are called.
 */
#pragma once

#include "data/job/RecordAccessor.h"

namespace QDXApplicationsData
{

/// Who measured a position, and how. It hangs on the first point of the position.
class CTalveroApplResPosInfoAccessor : public RecordAccessor
{
public:
    static constexpr const char* c_szNAME = "QDXApplicationsTalveroPosInfo";

    using RecordAccessor::RecordAccessor;

    const char* GetAccessorName() const override { return c_szNAME; }

    // Writes every field, so the record must be attached first.
    void initDefaults()
    {
        setPosNumber(kNoNumber);
        // After this the method reads as "Unknown", whereas a record that lacks the field gives
        // the empty text.
        setPosMethod(kUnknown);
        setComment({});
        setMeasMethod(kUnknown);
        setSurveyor({});
        setIsPattern(false);
    }

    // The -1 for an absent number lies below the 0 from which the highest number is searched, so
    // such a record does not affect the result.
    int getPosNumber() const { return read<int>(c_szKEY_PosNumber, kNoNumber); }
    StringC getPosMethod() const { return read<StringC>(c_szKEY_PosMethod); }
    StringC getComment() const { return read<StringC>(c_szKEY_Comment); }
    StringC getMeasMethod() const { return read<StringC>(c_szKEY_MeasMethod); }
    StringC getSurveyor() const { return read<StringC>(c_szKEY_Surveyor); }
    bool getIsPattern() const { return read<bool>(c_szKEY_IsPattern); }

    void setPosNumber(int value) { write(c_szKEY_PosNumber, value); }
    // Stores the text as given, with no check against the known codes.
    void setPosMethod(const StringC& value) { write(c_szKEY_PosMethod, value); }
    void setComment(const StringC& value) { write(c_szKEY_Comment, value); }
    void setMeasMethod(const StringC& value) { write(c_szKEY_MeasMethod, value); }
    void setSurveyor(const StringC& value) { write(c_szKEY_Surveyor, value); }
    void setIsPattern(bool value) { write(c_szKEY_IsPattern, value); }

private:
    // These keys are part of the stored data: after a rename, existing records read as if the
    // field were absent.
    static constexpr const char* c_szKEY_PosNumber = "PosNumber";
    static constexpr const char* c_szKEY_PosMethod = "PosMethod";
    static constexpr const char* c_szKEY_Comment = "Comment";
    static constexpr const char* c_szKEY_MeasMethod = "MeasMethod";
    static constexpr const char* c_szKEY_Surveyor = "Surveyor";
    static constexpr const char* c_szKEY_IsPattern = "IsPattern";
};

} // namespace QDXApplicationsData
