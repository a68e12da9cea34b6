# z_add_test(<name> SOURCES <files...> LIBS <targets...> [LABELS <labels...>] [SERIAL])
# One GoogleTest executable per area, linked with the support library of
# tests/support (its shared main included). The label "postgres" builds the
# executable with ZTEST_POSTGRES=1: its database cases run on PostgreSQL.
# SERIAL: its tests run while no other test runs (they stop a shared server).
include(GoogleTest)
find_package(GTest REQUIRED)

function(z_add_test name)
  cmake_parse_arguments(ARG "SERIAL" "" "SOURCES;LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ztest_support ${ARG_LIBS} GTest::gtest GTest::gmock)
  if("postgres" IN_LIST ARG_LABELS)
    target_compile_definitions(${name} PRIVATE ZTEST_POSTGRES=1)
  endif()
  # An empty LABELS value would be dropped on the way and turn TIMEOUT into a label.
  set(properties TIMEOUT 300)
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  if(ARG_SERIAL)
    list(APPEND properties RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${properties}
    DISCOVERY_MODE PRE_TEST)
endfunction()
