/*
 * Holds colours as four plain doubles, built by named factory functions.
 */
#pragma once

#include <memory>

namespace ios {

// A colour with opacity, each component from 0 to 1.
struct UIColor {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static UIColor colorWithRed(double r, double g, double b, double a) { return { r, g, b, a }; }
    static UIColor clearColor() { return { 0, 0, 0, 0 }; }
    static UIColor blackColor() { return { 0, 0, 0, 1 }; }
    static UIColor whiteColor() { return { 1, 1, 1, 1 }; }
    static UIColor grayColor() { return { 0.5, 0.5, 0.5, 1 }; }
    static UIColor darkGrayColor() { return { 1.0 / 3, 1.0 / 3, 1.0 / 3, 1 }; }
    static UIColor lightGrayColor() { return { 2.0 / 3, 2.0 / 3, 2.0 / 3, 1 }; }

    // Any alpha at or below zero counts as clear, whatever the other components are.
    bool isClear() const { return alpha <= 0; }
    // Equality is exact on all four doubles.
    bool operator==(const UIColor&) const = default;
};

}
