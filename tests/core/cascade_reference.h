#pragma once
// The period-doubling cascade worked out again with GMP's 256-bit floating point, as the
// independent reference for the cascade's tests: its own Newton searches, each sequence started
// from its own first two members (the closed forms sqrt(5), sqrt(6)) and extrapolated with the
// ratio of its last two gaps, the map written as x + w*x*(1 - x), and each search carried on
// until its step is below 2^-200. Nothing here calls the program's arithmetic.

#include <gmpxx.h>

#include <cstdint>
#include <vector>

namespace cobweb::reference {

using Real = mpf_class;

inline constexpr unsigned cascade_bits = 256;

inline Real real(double value) {
    return Real(value, cascade_bits);
}

inline Real square_root(double value) {
    Real root(0, cascade_bits);
    mpf_sqrt(root.get_mpf_t(), real(value).get_mpf_t());
    return root;
}

inline bool settled(const Real& step) {
    static const Real tolerance = [] {
        Real t(1, cascade_bits);
        mpf_div_2exp(t.get_mpf_t(), t.get_mpf_t(), 200);
        return t;
    }();
    return abs(step) < tolerance;
}

inline Real top(const Real& w) {
    return Real((1 + w) / (2 * w), cascade_bits);
}

// f_w^steps(x_c) - x_c and its derivative in w.
inline void top_return(const Real& w, std::int64_t steps, Real& gap, Real& derivative) {
    const Real x_c = top(w);
    const Real x_c_by_w = Real(-1 / (2 * w * w), cascade_bits);
    Real x = x_c;
    Real x_by_w = x_c_by_w;
    for (std::int64_t i = 0; i < steps; ++i) {
        x_by_w = (1 + w - 2 * w * x) * x_by_w + x * (1 - x);
        x = x + w * x * (1 - x);
    }
    gap = x - x_c;
    derivative = x_by_w - x_c_by_w;
}

// The rate near `start` with f^period(x_c) = x_c; `ok` turns false when it does not settle.
inline Real superstable(std::int64_t period, Real w, bool& ok) {
    Real gap(0, cascade_bits);
    Real derivative(0, cascade_bits);
    for (int i = 0; i < 100; ++i) {
        top_return(w, period, gap, derivative);
        const Real step = gap / derivative;
        w -= step;
        if (settled(step)) {
            return w;
        }
    }
    ok = false;
    return w;
}

// The rate near `start` where a cycle of `period` through a point near x_c has multiplier m.
inline Real cycle_rate(std::int64_t period, long multiplier, Real w, bool& ok) {
    Real x = top(w);
    for (int i = 0; i < 100; ++i) {
        Real end(x, cascade_bits);
        Real product(1, cascade_bits);
        Real product_by_x(0, cascade_bits);
        Real product_by_w(0, cascade_bits);
        Real end_by_w(0, cascade_bits);
        for (std::int64_t step = 0; step < period; ++step) {
            const Real slope = 1 + w - 2 * w * end;
            product_by_w = product_by_w * slope + product * (1 - 2 * end - 2 * w * end_by_w);
            product_by_x = product_by_x * slope - 2 * w * product * product;
            end_by_w = slope * end_by_w + end * (1 - end);
            product *= slope;
            end = end + w * end * (1 - end);
        }
        const Real f = end - x;
        const Real g = product - multiplier;
        const Real a = product - 1;
        const Real determinant = a * product_by_w - end_by_w * product_by_x;
        const Real x_step = (f * product_by_w - end_by_w * g) / determinant;
        const Real w_step = (a * g - product_by_x * f) / determinant;
        x -= x_step;
        w -= w_step;
        if (settled(w_step) && settled(x_step)) {
            return w;
        }
    }
    ok = false;
    return w;
}

struct CascadeReference {
    bool ok = true;
    std::vector<Real> superstable;  // s_0 .. s_depth
    std::vector<Real> doubling;     // index k: w_k, k = 1 .. depth (index 0 unused)
    std::vector<Real> delta;        // index k >= 2
    std::vector<Real> alpha;        // index k >= 2
    Real onset{0, cascade_bits};
    Real window_superstable{0, cascade_bits};
    Real window_doubling{0, cascade_bits};
};

// The next member's start: the last gap shrunk as the one before shrank (by 4.669 at first).
inline Real extrapolated(const std::vector<Real>& members, std::size_t first) {
    const std::size_t n = members.size();
    const Real last_gap = members[n - 1] - members[n - 2];
    if (n - first < 3) {
        return Real(members[n - 1] + last_gap / 4.669, cascade_bits);
    }
    const Real gap_before = members[n - 2] - members[n - 3];
    return Real(members[n - 1] + last_gap * (last_gap / gap_before), cascade_bits);
}

inline CascadeReference cascade_reference(int depth) {
    CascadeReference r;
    r.superstable = {real(1), square_root(5)};
    r.doubling = {real(0), real(2), square_root(6)};
    for (int k = 2; k <= depth; ++k) {
        const std::int64_t period = std::int64_t{1} << k;
        r.superstable.push_back(superstable(period, extrapolated(r.superstable, 0), r.ok));
        if (k >= 3) {
            r.doubling.push_back(cycle_rate(period / 2, -1, extrapolated(r.doubling, 1), r.ok));
        }
    }
    r.doubling.resize(static_cast<std::size_t>(depth) + 1, real(0));
    r.superstable.resize(static_cast<std::size_t>(depth) + 1, real(0));
    std::vector<Real> top_distance(r.superstable.size(), real(0));
    Real derivative(0, cascade_bits);
    for (std::size_t k = 1; k < r.superstable.size(); ++k) {
        top_return(r.superstable[k], std::int64_t{1} << (k - 1), top_distance[k], derivative);
    }
    r.delta.assign(r.superstable.size(), real(0));
    r.alpha.assign(r.superstable.size(), real(0));
    const std::vector<Real>& s = r.superstable;
    for (std::size_t k = 2; k < s.size(); ++k) {
        r.delta[k] = (s[k - 1] - s[k - 2]) / (s[k] - s[k - 1]);
        r.alpha[k] = -top_distance[k - 1] / top_distance[k];
    }
    // The window opens where the logistic map's r is 1 + sqrt(8); its superstable rate and its
    // doubling are searched from the orbit diagram's rough 2.832 and 2.841.
    r.onset = square_root(8);
    r.window_superstable = superstable(3, real(2.832), r.ok);
    r.window_doubling = cycle_rate(3, -1, real(2.841), r.ok);
    return r;
}

}  // namespace cobweb::reference
