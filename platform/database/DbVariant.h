#pragma once

#include "platform/base/StringC.h"

#include <array>
#include <variant>

namespace ODM
{

/// The codes under which the types are stored.
enum class DbType
{
    Empty = 0,
    Short = 3,
    Int = 5,
    Double = 8,
    Text = 9,
    Bool = 11
};

/// The value of a record's field. Asked for another type than it holds, it gives zero, false or the empty text.
class DbVariantC
{
public:
    DbVariantC() = default;
    explicit DbVariantC(short value) : m_value(value) {}
    explicit DbVariantC(int value) : m_value(value) {}
    explicit DbVariantC(double value) : m_value(value) {}
    explicit DbVariantC(const StringC& value) : m_value(value) {}
    explicit DbVariantC(bool value) : m_value(value) {}
    /// A literal text would otherwise pass for a bool.
    explicit DbVariantC(const void*) = delete;

    DbType GetType() const
    {
        constexpr std::array kTypes{DbType::Empty,  DbType::Short, DbType::Int,
                                    DbType::Double, DbType::Text,  DbType::Bool};
        return kTypes[m_value.index()];
    }

    void SetShort(short value) { m_value = value; }
    void SetString(const StringC& value) { m_value = value; }
    void SetBool(bool value) { m_value = value; }

    template <typename T>
    T Get() const
    {
        const T* value = std::get_if<T>(&m_value);
        return value ? *value : T{};
    }
    short GetShort() const { return Get<short>(); }
    int GetInt() const { return Get<int>(); }
    double GetDouble() const { return Get<double>(); }
    StringC GetString() const { return Get<StringC>(); }
    bool GetBool() const { return Get<bool>(); }

    friend bool operator==(const DbVariantC&, const DbVariantC&) = default;

private:
    std::variant<std::monostate, short, int, double, StringC, bool> m_value;
};

} // namespace ODM
