# The searches of the computer players and the solver count and gather cards
# in bit sets all the time. Where the machine that builds has the popcount
# and bit-gathering (BMI2) instructions, the compiler may use them; a build
# for other machines turns TRUMBELLO_BIT_INSTRUCTIONS off. Bit gathering is
# left out on the first two generations of AMD Zen, which have it only in
# slow microcode.
option(TRUMBELLO_BIT_INSTRUCTIONS
       "Use the popcount and bit-gathering instructions where the building machine has them" ON)
if(TRUMBELLO_BIT_INSTRUCTIONS)
    include(CheckCXXSourceRuns)
    set(CMAKE_REQUIRED_FLAGS -mpopcnt)
    check_cxx_source_runs("int main() { return __builtin_cpu_supports(\"popcnt\") ? 0 : 1; }"
                          TRUMBELLO_HAS_POPCNT)
    set(CMAKE_REQUIRED_FLAGS -mbmi2)
    check_cxx_source_runs(
        "int main() {
             const bool slow = __builtin_cpu_is(\"znver1\") || __builtin_cpu_is(\"znver2\");
             return __builtin_cpu_supports(\"bmi2\") && !slow ? 0 : 1;
         }"
        TRUMBELLO_HAS_FAST_BMI2)
    unset(CMAKE_REQUIRED_FLAGS)
    if(TRUMBELLO_HAS_POPCNT)
        add_compile_options(-mpopcnt)
    endif()
    if(TRUMBELLO_HAS_FAST_BMI2)
        add_compile_options(-mbmi2)
    endif()
endif()
