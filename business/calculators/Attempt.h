#pragma once

#include <exception>

namespace QDXApplicationsBusiness
{

/// The try form of a calculation: false, and the result left alone, when it throws.
template <typename Result, typename Calculation>
bool attempt(Result& result, const Calculation& calculation)
{
    try
    {
        result = calculation();
        return true;
    }
    catch (const std::exception&)
    {
        return false;
    }
}

} // namespace QDXApplicationsBusiness
