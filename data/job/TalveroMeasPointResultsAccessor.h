/*
 * Keeps the results of a measured point under six keys, through the inherited read and write. The
 * correction is split over two of them, its type and its value, which are set separately, so a
 * caller that changes one must see to the other.
 */
#pragma once

#include "data/job/RecordAccessor.h"
#include "data/job/RecordEnums.h"

namespace QDXApplicationsData
{

/// What profile scanning knows of one measured point.
class CTalveroMeasPointResultsAccessor : public RecordAccessor
{
public:
    using RecordAccessor::RecordAccessor;

    const char* GetResultType() const { return "QDXApplicationsTalveroPointResult"; }

    // Writes all six keys and so wipes earlier values.
    void initDefaults()
    {
        setMeasNumber(kNoNumber);
        setPointNumber(kNoNumber);
        setComment({});
        setIsSingle(false);
        setCorrType(TCorrection::None);
        // A defaulted record thus reads 0.0, while getCorrVal falls back to -1.0 for a record
        // without the key, which keeps the two cases apart.
        setCorrVal(0.0);
    }

    int getMeasNumber() const { return read<int>(c_szKEY_MeasNumber, kNoNumber); }
    int getPointNumber() const { return read<int>(c_szKEY_PointNumber, kNoNumber); }
    StringC getComment() const { return read<StringC>(c_szKEY_Comment); }
    bool getIsSingle() const { return read<bool>(c_szKEY_IsSingle); }
    /// TCorrection::None when absent.
    TCorrection::Type getCorrType() const
    {
        return TCorrection::Type{read<short>(c_szKEY_CorrType, TCorrection::None)};
    }
    /// -1.0 when absent.
    double getCorrVal() const { return read<double>(c_szKEY_CorrVal, kNoNumber); }

    void setMeasNumber(int value) { write(c_szKEY_MeasNumber, value); }
    void setPointNumber(int value) { write(c_szKEY_PointNumber, value); }
    void setComment(const StringC& value) { write(c_szKEY_Comment, value); }
    void setIsSingle(bool value) { write(c_szKEY_IsSingle, value); }
    // The cast fixes the stored type to short, which is the type that getCorrType asks for when it
    // reads the key back.
    void setCorrType(TCorrection::Type value) { write(c_szKEY_CorrType, static_cast<short>(value)); }
    void setCorrVal(double value) { write(c_szKEY_CorrVal, value); }

private:
    static constexpr const char* c_szKEY_MeasNumber = "MeasNo";
    static constexpr const char* c_szKEY_PointNumber = "PointNo";
    static constexpr const char* c_szKEY_Comment = "Comment";
    static constexpr const char* c_szKEY_IsSingle = "IsSingle";
    static constexpr const char* c_szKEY_CorrType = "CorrType";
    static constexpr const char* c_szKEY_CorrVal = "CorrVal";
};

} // namespace QDXApplicationsData
