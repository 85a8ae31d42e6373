// Writes src/platform/ElementaryTables.cpp: the tables and constants of the
// elementary functions, each value rounded down to 256 bits by MPFR.
// Build and run: g++ -O2 -o /tmp/gen tools/gen-elementary-tables.cpp -lmpfr -lgmp && /tmp/gen >
// src/platform/ElementaryTables.cpp. The test elementary_tables_regenerated
// compares the committed file with this program's output byte for byte, so
// the output is kept out of clang-format's reach.
#include <mpfr.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace {

constexpr int Precision = 1200;

// floor(v x 2^(64 words)) as words least significant first, for 0 <= v < 1.
void PrintWords(mpfr_t v, int words) {
    mpfr_t t;
    mpfr_init2(t, Precision);
    mpfr_mul_2si(t, v, 64 * words, MPFR_RNDD);
    mpfr_floor(t, t);
    mpz_t z;
    mpz_init(z);
    mpfr_get_z(z, t, MPFR_RNDD);
    std::printf("{");
    for (int i = 0; i < words; ++i) {
        mpz_t w;
        mpz_init(w);
        mpz_fdiv_r_2exp(w, z, 64);
        std::printf("%s0x%016llXu", i == 0 ? "" : ", ", static_cast<unsigned long long>(mpz_get_ui(w)));
        mpz_fdiv_q_2exp(z, z, 64);
        mpz_clear(w);
    }
    std::printf("}");
    mpz_clear(z);
    mpfr_clear(t);
}

// C_j, with C_j / 1024 the reciprocal of the middle of [1 + j/256, 1 + (j+1)/256)
// rounded to 10 bits: round(1024 x 512 / (513 + 2j)).
unsigned LnInverseOf(int j) {
    return (2u * 1024u * 512u / static_cast<unsigned>(513 + 2 * j) + 1u) / 2u;
}

void Table(const char* name, int count, const std::function<void(mpfr_t, int)>& value) {
    std::printf("\nconst std::array<Words, %d> %s = {{\n", count, name);
    mpfr_t v;
    mpfr_init2(v, Precision);
    for (int j = 0; j < count; ++j) {
        value(v, j);
        std::printf("    ");
        PrintWords(v, 4);
        std::printf(",\n");
    }
    std::printf("}};\n");
    mpfr_clear(v);
}

void Constant(const char* name, int words, const std::function<void(mpfr_t)>& value) {
    mpfr_t v;
    mpfr_init2(v, Precision);
    value(v);
    std::printf("\nconst std::array<std::uint64_t, %d> %s = ", words, name);
    PrintWords(v, words);
    std::printf(";\n");
    mpfr_clear(v);
}

} // namespace

int main() {
    std::printf("// The tables and constants of the elementary functions, each value rounded down\n"
                "// to 256 bits (words least significant first). Written by tools/gen-elementary-tables.cpp.\n"
                "// clang-format off\n"
                "#include \"platform/ElementaryTables.h\"\n\nnamespace tavrix::elementary {\n");
    Table("Exp2Table", 256, [](mpfr_t v, int j) {
        mpfr_set_si(v, j - 256, MPFR_RNDN);
        mpfr_div_ui(v, v, 256, MPFR_RNDN);
        mpfr_exp2(v, v, MPFR_RNDN); // 2^(j/256 - 1): exact arguments, the value rounded at 1200 bits
    });
    std::printf("\nconst std::array<std::uint16_t, 256> LnInverse = {{");
    for (int j = 0; j < 256; ++j)
        std::printf("%s%u,", j % 16 == 0 ? "\n    " : " ", LnInverseOf(j));
    std::printf("\n}};\n");
    Table("LnTable", 256, [](mpfr_t v, int j) {
        mpfr_set_ui(v, LnInverseOf(j), MPFR_RNDN);
        mpfr_div_2ui(v, v, 10, MPFR_RNDN);
        mpfr_log(v, v, MPFR_RNDN);
        mpfr_neg(v, v, MPFR_RNDN);
    });
    Table("ArcTanTable", 129, [](mpfr_t v, int j) {
        mpfr_set_ui(v, static_cast<unsigned>(j), MPFR_RNDN);
        mpfr_div_2ui(v, v, 7, MPFR_RNDN);
        mpfr_atan(v, v, MPFR_RNDN);
        mpfr_div_2ui(v, v, 1, MPFR_RNDN); // halved: the arctangent is formed at half scale
    });
    Table("SinTable", 52, [](mpfr_t v, int j) {
        mpfr_set_ui(v, static_cast<unsigned>(j), MPFR_RNDN);
        mpfr_div_2ui(v, v, 6, MPFR_RNDN);
        mpfr_sin(v, v, MPFR_RNDN);
    });
    Table("CosTable", 52, [](mpfr_t v, int j) {
        mpfr_set_ui(v, static_cast<unsigned>(j), MPFR_RNDN);
        mpfr_div_2ui(v, v, 6, MPFR_RNDN);
        mpfr_cos(v, v, MPFR_RNDN);
        if (j == 0) mpfr_set_zero(v, 1); // cos 0 = 1 does not fit; never used
    });
    Constant("Ln2", 4, [](mpfr_t v) { mpfr_const_log2(v, MPFR_RNDN); });
    Constant("QuarterPi", 4, [](mpfr_t v) {
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_div_2ui(v, v, 2, MPFR_RNDN);
    });
    Constant("TwoOverPi", 8, [](mpfr_t v) {
        mpfr_const_pi(v, MPFR_RNDN);
        mpfr_ui_div(v, 2, v, MPFR_RNDN);
    });
    std::printf("\n} // namespace tavrix::elementary\n");
}
