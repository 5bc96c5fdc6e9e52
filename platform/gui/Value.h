#pragma once

#include "platform/base/StringC.h"

#include <limits>
#include <map>

namespace GUI
{

enum class InputType
{
    Text = 1,
    Integer = 2,
    Distance = 9, ///< metres, shown to 3 decimals
    Angle = 11,   ///< radians, shown in gon to 4 decimals, as are the next two
    HzAngle = 15,
    VAngle = 16,
    List = 24
};

enum class FieldMode
{
    Disabled = 0, ///< greyed
    ReadOnly = 1,
    Locked = 2, ///< looks and behaves as ReadOnly
    Editable = 3
};

/// A distance or an angle as a field shows it: "12.345", or with its unit "12.345 m" and "100.0000 gon".
QDX_PLATFORM_EXPORT StringC FormatValue(double value, InputType type, bool withUnit);

/// "m" or "gon"; empty for the other types.
QDX_PLATFORM_EXPORT StringC UnitOf(InputType type);

/// The value of a field; editable at first. Setting it from code notifies nothing.
class QDX_PLATFORM_EXPORT ValueC
{
public:
    virtual ~ValueC() = default;

    void SetMode(FieldMode mode) { m_mode = mode; }
    FieldMode GetMode() const { return m_mode; }

    /// Shows no value until one is set. The last value still reads back.
    void Clear() { m_empty = true; }
    bool IsEmpty() const { return m_empty; }

protected:
    enum class Entry
    {
        Refused,
        /// A number, but not above the field's limit: refused too.
        BelowLimit,
        Unchanged,
        Changed
    };

    template <typename T>
    Entry Assign(T& member, T value)
    {
        const bool changed = m_empty || member != value;
        member = std::move(value);
        m_empty = false;
        return changed ? Entry::Changed : Entry::Unchanged;
    }

private:
    friend class ComboLineCtrlC;

    virtual StringC Format() const = 0;
    /// Takes what the surveyor has typed.
    virtual Entry Enter(const StringC& typed) = 0;

    FieldMode m_mode = FieldMode::Editable;
    bool m_empty = false;
};

/// A distance in metres or an angle in radians. Until the surveyor types into the field it keeps its exact value.
class QDX_PLATFORM_EXPORT NumberValueC : public ValueC
{
public:
    explicit NumberValueC(InputType type) : m_type(type) {}

    void SetValue(double value) { Assign(m_value, value); }
    double GetValue() const { return m_value; }

    /// Refuses an entry that is not above the limit, as it refuses one that is not a number, but the field says that it
    /// must be above the limit. Metres or radians, as the value. What is set from code is taken as it is.
    void AcceptOnlyAbove(double limit) { m_lowerLimit = limit; }
    /// The limit in the field's unit, as the surveyor would type it: "0".
    StringC FormatLimit() const;

private:
    StringC Format() const override;
    Entry Enter(const StringC& typed) override;

    InputType m_type;
    double m_value = 0.0;
    double m_lowerLimit = -std::numeric_limits<double>::infinity();
};

class QDX_PLATFORM_EXPORT IntegerValueC : public ValueC
{
public:
    void SetValue(int value) { Assign(m_value, value); }
    int GetValue() const { return m_value; }

private:
    StringC Format() const override;
    Entry Enter(const StringC& typed) override;

    int m_value = 0;
};

class QDX_PLATFORM_EXPORT TextValueC : public ValueC
{
public:
    void SetText(StringC text) { Assign(m_text, std::move(text)); }
    const StringC& GetText() const { return m_text; }

private:
    StringC Format() const override { return m_text; }
    Entry Enter(const StringC& typed) override;

    StringC m_text;
};

/// A choice among entries, listed by ascending value. The value is 0 at first and is independent of the entries:
/// one without an entry shows blank and reads back unchanged.
class QDX_PLATFORM_EXPORT ListValueC : public ValueC
{
public:
    /// Replaces an entry of the same value.
    void AddItem(int value, StringC text) { m_items[value] = std::move(text); }
    void RemoveAllItems() { m_items.clear(); }
    const std::map<int, StringC>& GetItems() const { return m_items; }

    void SetValue(int value) { Assign(m_value, value); }
    int GetValue() const { return m_value; }

private:
    StringC Format() const override;
    Entry Enter(const StringC& typed) override;

    std::map<int, StringC> m_items;
    int m_value = 0;
};

} // namespace GUI

namespace GuiPlus
{

inline StringC ValueToString(double value, GUI::InputType type, bool withUnit)
{
    return GUI::FormatValue(value, type, withUnit);
}

} // namespace GuiPlus
