/*
 * Keeps one whole number under one key and does no comparing itself: setMaxPosNumber overwrites a
 * higher number with a lower one, so the caller must find the maximum. Until a number is set,
 * reading gives kNoNumber.
 */
#pragma once

#include "data/job/RecordAccessor.h"

namespace QDXApplicationsData
{

/// The highest position number of a job.
class CTalveroJobMaxPosInfoAccessor : public RecordAccessor
{
public:
    static constexpr const char* c_szNAME = "QDXTalveroJobMaxPosInfo";

    using RecordAccessor::RecordAccessor;

    const char* GetAccessorName() const override { return c_szNAME; }

    void initDefaults() { setMaxPosNumber(kNoNumber); }

    int getMaxPosNumber() const { return read<int>(c_szKEY_MaxPosNumber, kNoNumber); }

    void setMaxPosNumber(int value) { write(c_szKEY_MaxPosNumber, value); }

private:
    static constexpr const char* c_szKEY_MaxPosNumber = "MaxPosNumber";
};

} // namespace QDXApplicationsData
