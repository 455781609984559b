#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// The middle of the measured times: one slow run on a shared machine moves it little.
inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}
