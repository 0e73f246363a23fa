# The searches of the computer players and the solver count cards in sets
# all the time. When the machine that builds has a popcount instruction (any
# x86-64 processor of the last fifteen years), the compiler may use it; a
# build for other machines turns TRUMBELLO_POPCNT off.
option(TRUMBELLO_POPCNT "Use the popcount instruction when the building machine has it" ON)
if(TRUMBELLO_POPCNT)
    include(CheckCXXSourceRuns)
    set(CMAKE_REQUIRED_FLAGS -mpopcnt)
    check_cxx_source_runs("int main() { return __builtin_cpu_supports(\"popcnt\") ? 0 : 1; }"
                          TRUMBELLO_HAS_POPCNT)
    unset(CMAKE_REQUIRED_FLAGS)
    if(TRUMBELLO_HAS_POPCNT)
        add_compile_options(-mpopcnt)
    endif()
endif()
