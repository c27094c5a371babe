/*
 * Implements the script Value's conversions and equality, and the number-text conversions that
 * plain C++ numbers share. A Function is always stored in its own alternative, even when it
 * arrives as a plain object pointer, and strictEquals relies on that. toInt, toUint and toString
 * dispatch on the held type: int and uint take direct paths, and other values go through the
 * double conversions below. stringToNumber checks the whole grammar itself before handing a
 * decimal to from_chars. numberToString lays out to_chars's shortest digits in the runtime's
 * notation.
 */
#include "runtime/script/Value.h"

#include "runtime/script/Function.h"
#include "runtime/script/Object.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <limits>

namespace runtime {

// A Function handed over as a plain ObjectPtr is found by its dynamic type and stored as a
// Function. Otherwise the two spellings of one Function would differ in type() and fail ===.
Value::Value(ObjectPtr o) : m_data()
{
    if (!o) {
        m_data = NullTag {};
        return;
    }
    if (auto f = std::dynamic_pointer_cast<Function>(o))
        m_data = std::move(f);
    else
        m_data = std::move(o);
}

Value::Value(FunctionPtr f) : m_data()
{
    if (f)
        m_data = std::move(f);
    else
        m_data = NullTag {};
}

double Value::otherToNumber() const
{
    switch (type()) {
    case Type::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case Type::Null:
        return 0;
    case Type::Boolean:
        return boolean() ? 1 : 0;
    case Type::Int:
        return intValue();
    case Type::Uint:
        return uintValue();
    case Type::Number:
        return number();
    case Type::String:
        return stringToNumber(string());
    case Type::Object:
    case Type::Function:
        // An object converts through its text; plain objects give NaN.
        return stringToNumber(toString());
    }
    return 0;
}

// An int comes back as is and a uint is reinterpreted (4294967295 gives -1); any other value goes
// through Number and numberToInt's wrap.
int32_t Value::toInt() const
{
    if (isInt())
        return intValue();
    if (isUint())
        return static_cast<int32_t>(uintValue());
    return numberToInt(toNumber());
}

// The mirror of toInt: int -1 gives 4294967295.
uint32_t Value::toUint() const
{
    if (isUint())
        return uintValue();
    if (isInt())
        return static_cast<uint32_t>(intValue());
    return numberToUint(toNumber());
}

std::string Value::toString() const
{
    switch (type()) {
    case Type::Undefined:
        return "undefined";
    case Type::Null:
        return "null";
    case Type::Boolean:
        return boolean() ? "true" : "false";
    case Type::Int:
        return std::to_string(intValue());
    case Type::Uint:
        return std::to_string(uintValue());
    case Type::Number:
        return numberToString(number());
    case Type::String:
        return string();
    case Type::Object:
        return std::get<ObjectPtr>(m_data)->toString();
    case Type::Function:
        return "function Function() {}";
    }
    return {};
}

ObjectPtr Value::functionAsObject() const
{
    if (auto* f = std::get_if<FunctionPtr>(&m_data))
        return *f;
    return nullptr;
}

const Object* Value::functionAddress() const
{
    if (auto* f = std::get_if<FunctionPtr>(&m_data))
        return f->get();
    return nullptr;
}

bool Value::strictEquals(const Value& other) const
{
    // Numbers of different types meet as doubles first, so int 1, uint 1 and Number 1.0 are all
    // strictly equal; NaN never is, since double comparison fails on it.
    if (isNumeric() && other.isNumeric())
        return toNumber() == other.toNumber();
    if (type() != other.type())
        return false;
    switch (type()) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Boolean:
        return boolean() == other.boolean();
    case Type::String:
        return string() == other.string();
    case Type::Object:
    case Type::Function:
        return objectAddress() == other.objectAddress();
    default:
        return false;
    }
}

bool Value::looseEquals(const Value& other) const
{
    // undefined == null holds; either one against any other value is false, even against 0 or an
    // empty String.
    if (isNullish() && other.isNullish())
        return true;
    if (isNullish() || other.isNullish())
        return false;
    bool objectA = isObject() || isFunction();
    bool objectB = other.isObject() || other.isFunction();
    if (objectA && objectB)
        return objectAddress() == other.objectAddress();
    // Two Strings compare as text, so "1" == "1.0" is false though both read as 1.
    if (isString() && other.isString())
        return string() == other.string();
    // An object against a primitive compares through its text: an object printing "5" against int
    // 5 becomes "5" against 5, which then meet as Numbers.
    if (objectA)
        return Value(toString()).looseEquals(other);
    if (objectB)
        return looseEquals(Value(other.toString()));
    // Booleans, numbers and texts meet as Numbers.
    return toNumber() == other.toNumber();
}

namespace {
bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// For a well-formed decimal that does not fit a double: whether it is too
// large (Infinity) rather than too small (0). The answer is the sign of the
// decimal exponent of its first significant digit.
bool decimalOverflows(std::string_view body)
{
    // leading is the power of ten of the first nonzero digit: "00120.5" gives 2 and "0.0012" gives
    // -3. Adding the exponent, "1e400" gives 400, so Infinity, and "0.01e-400" gives -402, so 0.
    size_t i = 0;
    int64_t leading = 0;
    bool found = false;
    size_t integerDigits = 0;
    while (i < body.size() && isDigit(body[i])) {
        if (!found && body[i] != '0') {
            found = true;
            leading = -static_cast<int64_t>(integerDigits);
        }
        ++integerDigits;
        ++i;
    }
    if (found)
        leading += static_cast<int64_t>(integerDigits) - 1;
    if (i < body.size() && body[i] == '.') {
        ++i;
        int64_t place = -1;
        while (i < body.size() && isDigit(body[i])) {
            if (!found && body[i] != '0') {
                found = true;
                leading = place;
            }
            --place;
            ++i;
        }
    }
    if (!found)
        return false;
    int64_t exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-'))
            negativeExponent = body[i++] == '-';
        while (i < body.size() && isDigit(body[i])) {
            // Saturate: any exponent this large decides the answer alone.
            exponent = std::min<int64_t>(exponent * 10 + (body[i] - '0'), int64_t(1) << 40);
            ++i;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    return leading + exponent >= 0;
}
}

double stringToNumber(std::string_view text)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    std::string_view t = text.substr(begin, end - begin);
    // Empty or all-space text reads as 0, not NaN.
    if (t.empty())
        return 0;

    bool negative = false;
    std::string_view body = t;
    if (body[0] == '+' || body[0] == '-') {
        negative = body[0] == '-';
        body.remove_prefix(1);
    }
    // Only this exact word counts; "inf" or "infinity" fail the decimal grammar below and give
    // NaN.
    if (body == "Infinity")
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    // Hex needs a digit after the prefix ("0x" alone falls to the decimal check and gives NaN). It
    // may carry a sign, and it accumulates in a double, so long literals round rather than wrap.
    if (body.size() > 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        double value = 0;
        for (char c : body.substr(2)) {
            int digit;
            if (c >= '0' && c <= '9')
                digit = c - '0';
            else if (c >= 'a' && c <= 'f')
                digit = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                digit = c - 'A' + 10;
            else
                return nan;
            value = value * 16 + digit;
        }
        return negative ? -value : value;
    }
    // Decimal: digits, an optional fraction and exponent, nothing else.
    size_t i = 0;
    // The result's end pointer from from_chars goes unchecked, so this pass is what turns text
    // with anything left over, such as "12px" or ".", into NaN.
    bool digits = false;
    while (i < body.size() && isDigit(body[i])) {
        ++i;
        digits = true;
    }
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && isDigit(body[i])) {
            ++i;
            digits = true;
        }
    }
    if (!digits)
        return nan;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        size_t j = i + 1;
        if (j < body.size() && (body[j] == '+' || body[j] == '-'))
            ++j;
        size_t expDigits = j;
        while (j < body.size() && isDigit(body[j]))
            ++j;
        // An exponent mark needs digits: "1e" and "1e+" are NaN.
        if (j == expDigits)
            return nan;
        i = j;
    }
    if (i != body.size())
        return nan;
    double value = 0;
    auto result = std::from_chars(body.data(), body.data() + body.size(), value);
    // On a range error from_chars leaves value as it was, so the direction comes from the text:
    // "1e400" is Infinity, "1e-400" is 0.
    if (result.ec == std::errc::result_out_of_range)
        value = decimalOverflows(body) ? std::numeric_limits<double>::infinity() : 0.0;
    else if (result.ec != std::errc())
        return nan;
    return negative ? -value : value;
}

// Truncates toward zero and wraps modulo 2^32; NaN and the infinities give 0. -1.5 truncates to
// -1, whose negative fmod remainder is lifted to 4294967295, and 4294967297 gives 1.
uint32_t numberToUint(double d)
{
    if (!std::isfinite(d))
        return 0;
    double t = std::trunc(d);
    double m = std::fmod(t, 4294967296.0);
    if (m < 0)
        m += 4294967296.0;
    return static_cast<uint32_t>(m);
}

// The uint wrap read as signed: 2147483648 gives -2147483648 and 4294967295 gives -1.
int32_t numberToInt(double d)
{
    return static_cast<int32_t>(numberToUint(d));
}

std::string numberToString(double d)
{
    if (std::isnan(d))
        return "NaN";
    if (std::isinf(d))
        return d > 0 ? "Infinity" : "-Infinity";
    // Both zeros land here, so -0 prints as 0.
    if (d == 0)
        return "0";

    // The shortest digits that read back, then laid out as the runtime
    // prints Numbers: plain notation from 1e-6 up to 1e21, exponent
    // notation outside.
    char buffer[64];
    // Scientific format without a precision gives the shortest digits that read back, so 123.45
    // becomes "1.2345e+02".
    auto result = std::to_chars(buffer, buffer + sizeof buffer, std::abs(d), std::chars_format::scientific);
    std::string sci(buffer, result.ptr);
    size_t e = sci.find('e');
    std::string mantissa = sci.substr(0, e);
    int exponent = std::stoi(sci.substr(e + 1));
    std::string digits;
    for (char c : mantissa) {
        if (c != '.')
            digits += c;
    }
    // There are k digits, with the decimal point after n of them: 123.45 has digits 12345, k 5 and
    // n 3, and takes the second branch as 123.45.
    int k = static_cast<int>(digits.size());
    int n = exponent + 1; // position of the decimal point

    std::string out = d < 0 ? "-" : "";
    // Worked cases: 1e20 (k 1, n 21) prints all 21 digits, 1e21 (n 22) prints 1e+21, 0.000001 (n
    // -5) prints plainly, and 1e-7 (n -6) prints 1e-7.
    if (k <= n && n <= 21) {
        out += digits;
        out.append(n - k, '0');
    } else if (0 < n && n <= 21) {
        out += digits.substr(0, n);
        out += '.';
        out += digits.substr(n);
    } else if (-6 < n && n <= 0) {
        out += "0.";
        out.append(-n, '0');
        out += digits;
    } else {
        out += digits.substr(0, 1);
        if (k > 1) {
            out += '.';
            out += digits.substr(1);
        }
        out += 'e';
        out += n - 1 >= 0 ? '+' : '-';
        out += std::to_string(std::abs(n - 1));
    }
    return out;
}

const char* typeName(Value::Type type)
{
    switch (type) {
    case Value::Type::Undefined:
        // undefined's type is named void in these messages.
        return "void";
    case Value::Type::Null:
        return "null";
    case Value::Type::Boolean:
        return "Boolean";
    case Value::Type::Int:
        return "int";
    case Value::Type::Uint:
        return "uint";
    case Value::Type::Number:
        return "Number";
    case Value::Type::String:
        return "String";
    case Value::Type::Object:
        return "Object";
    case Value::Type::Function:
        return "Function";
    }
    return "?";
}

}
