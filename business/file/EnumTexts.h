/*
 * Pairs the enumerations of the model with their spellings in the project file, one table for
 * each. The export goes from value to text and the import from text to value through the same
 * table, so the two cannot drift apart. A new enumerator needs its pair here, or writing it
 * throws.
 */
#pragma once

#include "business/model/Heading.h"
#include "business/model/TubeAxis.h"
#include "data/JsonProjectConstants.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace QDXApplicationsBusiness
{

using Json = QDXApplicationsData::JsonProjectConstants;

/// How the project file spells the values of an enumeration, and what is thrown for any other text or value.
template <typename Enum>
struct EnumTexts
{
    // The comparison is exact: another case or a trailing space is already an unknown text and
    // throws.
    Enum fromString(const std::wstring& wanted) const
    {
        for (const auto& [value, text] : texts)
        {
            if (text == wanted)
                return value;
        }
        throw std::runtime_error(invalidText);
    }

    // The reference points into this table, so it must not outlive it. The tables below last as
    // long as the program.
    const std::wstring& toString(Enum wanted) const
    {
        for (const auto& [value, text] : texts)
        {
            if (value == wanted)
                return text;
        }
        throw std::runtime_error(invalidValue);
    }

    // Searched from the front, so if a value or a text stood here twice, the first pair would win.
    std::vector<std::pair<Enum, std::wstring>> texts;
    // Only the pointers are kept, so they must point to text that lasts, as the literals below do.
    const char* invalidText;
    const char* invalidValue;
};

// Being inline, the table exists once in the program however many sources include this header.
inline const EnumTexts<HeadingType> kHeadingType{
    {{HeadingType::Tube, Json::HEADING_TYPE_TUBE}, {HeadingType::Shaft, Json::HEADING_TYPE_SHAFT}},
    "invalid heading type ",
    "invalid heading type"};

inline const EnumTexts<HorizontalAlignmentType> kHorAlType{
    {{HorizontalAlignmentType::Straight, Json::HORAL_TYPE_STRAIGHT},
     {HorizontalAlignmentType::Arc, Json::HORAL_TYPE_ARC},
     {HorizontalAlignmentType::Clothoid, Json::HORAL_TYPE_CLOTHOID}},
    "invalid horizontal alignment type string",
    "invalid horizontal alignment type"};

inline const EnumTexts<VerticalAlignmentType> kVerAlType{{{VerticalAlignmentType::Kink, Json::VERAL_TYPE_KINK},
                                                          {VerticalAlignmentType::Arc, Json::VERAL_TYPE_ARC},
                                                          {VerticalAlignmentType::Parabola, Json::VERAL_TYPE_PARABOLA}},
                                                         "invalid vertical alignment type string",
                                                         "invalid vertical alignment type"};

inline const EnumTexts<AxisCalculationMode> kAxisCalcMode{
    {{AxisCalculationMode::AlwaysVertical, Json::CS_PROFILE_TYPE_VERTICAL},
     {AxisCalculationMode::TiltingWithLongitudinalSlope, Json::CS_PROFILE_TYPE_TILTING}},
    "invalid calculation mode string",
    "invalid axis calculation mode"};

inline const EnumTexts<TheoreticalProfileElementType> kProfileElementType{
    {{TheoreticalProfileElementType::Straight, Json::THPROF_TYPE_STRAIGHT},
     {TheoreticalProfileElementType::Arc, Json::THPROF_TYPE_ARC}},
    "invalid profile element type string",
    "invalid theoretical profile element type"};

// The file may also hold a type for an undefined section. It has no pair here, so the import must
// sort it out before it calls fromString.
inline const EnumTexts<TheoreticalSectionElementType> kThSectionType{
    {{TheoreticalSectionElementType::Constant, Json::THSEC_TYPE_CONSTANT},
     {TheoreticalSectionElementType::Interpolated, Json::THSEC_TYPE_INTERPOLATED}},
    "invalid theoretical section element type string",
    "invalid theoretical section type"};

inline const EnumTexts<TransverseSlopeElementType> kTransSlopeType{
    {{TransverseSlopeElementType::Constant, Json::TRSLOPE_TYPE_CONSTANT},
     {TransverseSlopeElementType::Linear, Json::TRSLOPE_TYPE_LINEAR}},
    "invalid transverse slope element type string",
    "invalid transverse slope element type"};

} // namespace QDXApplicationsBusiness
