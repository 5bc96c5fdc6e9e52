/*
 * Draws numbers and choices from one generator, so the results depend on the seed and on the order
 * of the calls.
 */
#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace QDX::Testing
{

/// Chance that a seed repeats.
class Dice
{
public:
    explicit Dice(unsigned seed) : m_random(seed) {}

    // From 0 to limit - 1; the limit must be positive.
    int below(int limit) { return static_cast<int>(m_random() % limit); }
    bool oneIn(int throws) { return below(throws) == 0; }
    double between(double low, double high) { return std::uniform_real_distribution(low, high)(m_random); }

    template <typename Range>
    auto oneOf(const Range& range)
    {
        return *std::next(std::begin(range), below(std::ssize(range)));
    }

    template <typename Value>
    Value oneOf(std::initializer_list<Value> values)
    {
        // Naming the type picks the overload for ranges; a plain oneOf(values) would call itself
        // without end.
        return oneOf<std::initializer_list<Value>>(values);
    }

private:
    std::mt19937 m_random;
};

} // namespace QDX::Testing
