# SPDX-License-Identifier: GPL-3.0-or-later
"""Second, independent model of Spulino's page arithmetic, in exact rationals.

Every value is a Fraction; each operation is rounded the way the x87 FPU rounds
it (64 significant bits, nearest-even), and every stored quantity is rounded
into the 6-byte real (40 significant bits, a discarded half rounds up in
magnitude). Nothing here shares code or floating-point hardware with the C++
core, so agreement between the two means something.

Values never become infinite or NaN: a division by zero and an invalid
operation raise at the operation, which is how the core reports them too.
"""

from fractions import Fraction
from math import isqrt

CONVERSION = "conversion"
DIVISION_BY_ZERO = "divisionByZero"
INVALID_OPERATION = "invalidOperation"
OVERFLOW = "overflow"

MESSAGES = {
    DIVISION_BY_ZERO: "Gleitkommadivision durch Null",
    INVALID_OPERATION: "Fehler bei Gleitkomma-Operation",
    OVERFLOW: "Überlauf bei Gleitkomma-Operation",
}


class Failure(Exception):
    """A failing step: kind is one of the four kinds above, message the exact text."""

    def __init__(self, kind, message=None):
        super().__init__(kind)
        self.kind = kind
        self.message = MESSAGES[kind] if message is None else message

    def as_json(self):
        return {"kind": self.kind, "message": self.message}


def conversion_failure(text):
    return Failure(CONVERSION, "'%s' ist kein gültiger Gleitkommawert" % text)


# ---------------------------------------------------------------------------
# Rounding to a number of significant bits


def round_significant(q, bits, half_up):
    """q rounded to `bits` significant bits: nearest, ties to even or (half_up) away from zero.

    round_significant(Fraction(5, 2), 2, False) == 2; with half_up == 3.
    """
    if q == 0:
        return Fraction(0)
    negative = q < 0
    n, d = abs(q.numerator), q.denominator
    # scale = 2**-e puts n/d into [2**(bits-1), 2**bits)
    e = n.bit_length() - d.bit_length() - bits
    while True:
        num, den = (n, d << e) if e >= 0 else (n << -e, d)
        m, r = divmod(num, den)
        if m >= 1 << bits:
            e += 1
        elif m < 1 << (bits - 1):
            e -= 1
        else:
            break
    twice = 2 * r
    if twice > den or (twice == den and (half_up or m & 1)):
        m += 1
        if m == 1 << bits:
            m >>= 1
            e += 1
    value = Fraction(m << e) if e >= 0 else Fraction(m, 1 << -e)
    return -value if negative else value


# ---------------------------------------------------------------------------
# Extended (x87 80-bit) arithmetic

EXT_BITS = 64
EXT_OVERFLOW = Fraction(2) ** 16384  # the first magnitude that rounds to infinity


def ext(q):
    return round_significant(q, EXT_BITS, False)


def add(a, b):
    return ext(a + b)


def sub(a, b):
    return ext(a - b)


def mul(a, b):
    return ext(a * b)


def div(a, b):
    if b == 0:
        raise Failure(INVALID_OPERATION if a == 0 else DIVISION_BY_ZERO)
    return ext(a / b)


def sqrt(a):
    """The square root correctly rounded to 64 bits; a negative radicand is an invalid operation."""
    if a < 0:
        raise Failure(INVALID_OPERATION)
    if a == 0:
        return Fraction(0)
    n, d = a.numerator, a.denominator
    # sqrt(n/d) = sqrt(n*d) / d; scale by 4**k so the integer root has ample guard bits
    radicand = n * d
    k = max(0, (2 * EXT_BITS + 20 - radicand.bit_length()) // 2 + 1)
    radicand <<= 2 * k
    root = isqrt(radicand)
    exact = root * root == radicand
    extra = root.bit_length() - EXT_BITS
    top, rest = root >> extra, root & ((1 << extra) - 1)
    half = 1 << (extra - 1)
    if rest > half or (rest == half and (not exact or top & 1)):
        top += 1
    # value = top * 2**(extra - k) / d
    shift = extra - k
    scaled = Fraction(top << shift) if shift >= 0 else Fraction(top, 1 << -shift)
    return ext(scaled / d)  # d is a power of two: exact


# ---------------------------------------------------------------------------
# The 6-byte real

REAL48_BITS = 40
REAL48_SMALLEST = Fraction(1, 2**128)  # biased exponent 1 with bias 129
REAL48_TOO_LARGE = Fraction(2**127)  # biased exponent 256


def store(x):
    """x stored as a 6-byte real: 40 bits with half up, too small gives 0, too large the overflow failure."""
    r = round_significant(x, REAL48_BITS, True)
    if abs(r) < REAL48_SMALLEST:
        return Fraction(0)
    if abs(r) >= REAL48_TOO_LARGE:
        raise Failure(OVERFLOW)
    return r


def nearest_real48(decimal_text):
    """The 6-byte value nearest to a decimal constant (catalog entries)."""
    return round_significant(Fraction(decimal_text), REAL48_BITS, False)


def nearest_extended(decimal_text):
    return ext(Fraction(decimal_text))


PI = Fraction(0xC90FDAA22168C235, 2**62)
TWO_PI = 2 * PI
C_0218 = nearest_extended("0.0218")
C_2_2 = nearest_extended("2.2")

# ---------------------------------------------------------------------------
# Reading an edit

DIGITS = "0123456789"
TEXT_LIMIT = 63


def scan_decimal(text, separator):
    """The exact decimal value of an edit text, or None when the text is not a number.

    Only the first 63 characters count. Returns (digits, power) meaning digits * 10**power, plus the sign.
    """
    t = text[:TEXT_LIMIT]
    i, n = 0, len(t)
    while i < n and t[i] == " ":
        i += 1
    negative = False
    if i < n and t[i] in "+-":
        negative = t[i] == "-"
        i += 1
    start = i
    while i < n and t[i] in DIGITS:
        i += 1
    whole = t[start:i]
    fraction = ""
    had_separator = False
    if i < n and t[i] == separator:
        had_separator = True
        i += 1
        start = i
        while i < n and t[i] in DIGITS:
            i += 1
        fraction = t[start:i]
    if not whole and not fraction and not had_separator:
        return None
    exponent = 0
    if i < n and t[i] in "eE":
        i += 1
        exponent_negative = False
        if i < n and t[i] in "+-":
            exponent_negative = t[i] == "-"
            i += 1
        start = i
        while i < n and t[i] in DIGITS:
            i += 1
        if i > start:
            exponent = int(t[start:i])
            if exponent_negative:
                exponent = -exponent
    while i < n and t[i] == " ":
        i += 1
    if i != n:
        return None
    digits = int(whole + fraction) if whole + fraction else 0
    return negative, digits, exponent - len(fraction)


def convert_extended(text, separator):
    """The text's value rounded to extended, before any store; conversion failure on junk or overflow."""
    source = text if text != "" else "0"
    scanned = scan_decimal(source, separator)
    if scanned is None:
        raise conversion_failure(text)
    negative, digits, power = scanned
    if digits == 0:
        return Fraction(0)
    magnitude = len(str(digits)) + power  # 10**(magnitude-1) <= value < 10**magnitude
    if magnitude > 4934:
        raise conversion_failure(text)
    if magnitude < -4990:
        return Fraction(0)  # below every extended value but zero and the smallest subnormals
    exact = digits * Fraction(10) ** power
    value = ext(exact)
    if value >= EXT_OVERFLOW:
        raise conversion_failure(text)
    if value < Fraction(1, 2**16382):
        # subnormal range of the extended format; any such value stores as 0 anyway
        value = Fraction(0)
    return -value if negative else value


def read_edit_value(text, separator):
    return store(convert_extended(text, separator))


def read_length_cm(text, separator):
    """A length typed in mm, as cm: converted, divided by 10 in extended, then stored."""
    return store(div(convert_extended(text, separator), Fraction(10)))


# ---------------------------------------------------------------------------
# Formatting


class ExponentForm(str):
    """Stands for the caption of a value of 1e36 or more, whose exponent form is not modelled."""


def decimal_exponent(a):
    """The e with 10**e <= a < 10**(e+1), for a > 0."""
    e = int((a.numerator.bit_length() - a.denominator.bit_length()) * 0.30103)
    while Fraction(10) ** e > a:
        e -= 1
    while Fraction(10) ** (e + 1) <= a:
        e += 1
    return e


def format_fixed(x, width, decimals):
    """FormatFixed: 18 significant digits (nearest-even), then half away from zero at `decimals`."""
    negative = x < 0
    a = abs(x)
    if a == 0:
        q, e10 = 0, 0
    else:
        e10 = decimal_exponent(a)
        scaled = a * Fraction(10) ** (17 - e10)
        q, r = divmod(scaled.numerator, scaled.denominator)
        twice = 2 * r
        if twice > scaled.denominator or (twice == scaled.denominator and q & 1):
            q += 1
        if q == 10**18:
            q, e10 = 10**17, e10 + 1
    # the 18-digit value is q * 10**(e10 - 17)
    if a >= 10**36 or e10 >= 36:
        return ExponentForm("")
    k = 17 - e10 - decimals  # digits of q to drop
    if k > 0:
        units = (q + 5 * 10 ** (k - 1)) // 10**k
    else:
        units = q * 10 ** (-k)
    whole, part = divmod(units, 10**decimals)
    text = ("-" if negative else "") + str(whole)
    if decimals > 0:
        text += "." + str(part).rjust(decimals, "0")
    return text.rjust(width)


# ---------------------------------------------------------------------------
# Hexadecimal literals of the driver


def parse_hex(literal):
    """A C99 hexadecimal floating literal as an exact Fraction ("0x1.8p+1" -> 3)."""
    s = literal.strip()
    negative = s.startswith("-")
    if s[:1] in "+-":
        s = s[1:]
    if not s.lower().startswith("0x"):
        raise ValueError("not a hexadecimal literal: %r" % literal)
    s = s[2:]
    mantissa, _, exponent = s.lower().partition("p")
    whole, _, fraction = mantissa.partition(".")
    value = Fraction(int((whole + fraction) or "0", 16), 16 ** len(fraction))
    value *= Fraction(2) ** int(exponent or "0")
    return -value if negative else value


def to_hex(x):
    """An exact extended value as a normalised C99 hexadecimal literal."""
    if x == 0:
        return "0x0p+0"
    sign = "-" if x < 0 else ""
    a = abs(x)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    while Fraction(2) ** e > a:
        e -= 1
    while Fraction(2) ** (e + 1) <= a:
        e += 1
    scaled = a / Fraction(2) ** e * 2**63
    assert scaled.denominator == 1, "more than 64 significant bits"
    m = scaled.numerator
    fraction = "%016x" % ((m - 2**63) << 1)
    fraction = fraction.rstrip("0")
    return "%s0x1%sp%+d" % (sign, "." + fraction if fraction else "", e)


# ---------------------------------------------------------------------------
# The natural logarithm as the core computes it: the atanh series in a fixed
# order of extended operations (see numeric/Logarithm.h for the recipe)

LN2_HIGH = Fraction(0xB17217F7D1CF0000, 2**64)  # ln 2 cut to 48 bits
LN2_LOW = Fraction(0xF35793C7673007E6, 2**113)  # the rest, to 64 bits
SQRT2_SIGNIFICAND = 0xB504F333F9DE6484


def ln(x):
    """ln x for a positive extended value x, operation by operation as the core rounds it."""
    k = x.numerator.bit_length() - x.denominator.bit_length()
    if Fraction(2) ** k > x:
        k -= 1
    m = x / Fraction(2) ** k  # in [1, 2), exact
    if m * 2**63 > SQRT2_SIGNIFICAND:
        m, k = m / 2, k + 1
    one = Fraction(1)
    s = div(sub(m, one), add(m, one))
    s2 = mul(s, s)
    p = div(one, Fraction(27))
    for j in range(12, -1, -1):
        p = add(div(one, Fraction(2 * j + 1)), mul(s2, p))
    ln_m = mul(mul(s, p), Fraction(2))
    return add(mul(Fraction(k), LN2_HIGH), add(mul(Fraction(k), LN2_LOW), ln_m))
