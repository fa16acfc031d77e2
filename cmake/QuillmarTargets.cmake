# Helpers that keep each folder's CMakeLists.txt to a line or two.

set(QUILLMAR_WARNINGS -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
if(QUILLMAR_WERROR)
  list(APPEND QUILLMAR_WARNINGS -Werror)
endif()

if(QUILLMAR_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz targets link libFuzzer itself.
  set(QUILLMAR_SANITIZE ON)
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
if(QUILLMAR_SANITIZE)
  # vptr checks report false positives across Qt's plugin boundaries.
  add_compile_options(-fsanitize=address,undefined -fno-sanitize=vptr -fno-sanitize-recover=undefined
                      -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined -fno-sanitize=vptr)
endif()

# quillmar_library(NAME name [PUBLIC targets...] [PRIVATE targets...])
# A static library of every .cpp in the calling folder; include paths are rooted at src/.
# PUBLIC holds only what the folder's own headers include; everything else is PRIVATE, so a module
# sees (and compiles against) nothing it has not asked for. A folder of headers only is an
# INTERFACE library and takes PUBLIC only.
function(quillmar_library)
  cmake_parse_arguments(ARG "" "NAME" "PUBLIC;PRIVATE" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
  if(sources)
    add_library(${ARG_NAME} STATIC ${sources} ${headers})
    target_include_directories(${ARG_NAME} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${ARG_NAME} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
    target_compile_options(${ARG_NAME} PRIVATE ${QUILLMAR_WARNINGS})
  else()
    if(ARG_PRIVATE)
      message(FATAL_ERROR "quillmar_library(${ARG_NAME}): a folder of headers only has no PRIVATE deps")
    endif()
    add_library(${ARG_NAME} INTERFACE)
    target_include_directories(${ARG_NAME} INTERFACE "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${ARG_NAME} INTERFACE ${ARG_PUBLIC})
  endif()
endfunction()

# quillmar_qt_free(target...)
# Marks programs that must load no Qt library; the layering tests check every one of them.
function(quillmar_qt_free)
  set_property(GLOBAL APPEND PROPERTY QUILLMAR_QT_FREE_PROGRAMS ${ARGN})
endfunction()

# quillmar_test(NAME name [QT] [DEPS targets...] [ENV VAR=value...])
# One GoogleTest program of every .cpp in the calling folder, each test registered with ctest.
# QT tests run without leak detection (see QtTestSanitizerOptions.cpp); ENV takes one VAR=value.
function(quillmar_test)
  cmake_parse_arguments(ARG "QT" "NAME" "DEPS;ENV" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  add_executable(${ARG_NAME} ${sources})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_options(${ARG_NAME} PRIVATE ${QUILLMAR_WARNINGS})
  # tests/support holds what several test programs share.
  target_include_directories(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  target_compile_definitions(${ARG_NAME} PRIVATE
    QUILLMAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}" QUILLMAR_TEST_TMP="${CMAKE_CURRENT_BINARY_DIR}/tmp")
  if(NOT ARG_QT)
    quillmar_qt_free(${ARG_NAME})
  endif()
  if(ARG_QT AND QUILLMAR_SANITIZE)
    target_sources(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/QtTestSanitizerOptions.cpp")
  endif()
  # ctest flattens the property list, so ENVIRONMENT takes one VAR=value here; a test program that
  # needs more sets them in its own fixture.
  set(props LABELS ${ARG_NAME})
  if(ARG_ENV)
    list(LENGTH ARG_ENV env_count)
    if(env_count GREATER 1)
      message(FATAL_ERROR "quillmar_test(${ARG_NAME}): ENV takes one VAR=value")
    endif()
    list(APPEND props ENVIRONMENT "${ARG_ENV}")
  endif()
  gtest_discover_tests(${ARG_NAME} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
  # For the whole-program runs (tests/CMakeLists.txt writes the list): the environment the program
  # runs in, a Qt program offscreen unless it names its own platform.
  set(run_env "${ARG_ENV}")
  if(ARG_QT AND NOT run_env)
    set(run_env "QT_QPA_PLATFORM=offscreen")
  endif()
  set_property(GLOBAL APPEND PROPERTY QUILLMAR_TEST_PROGRAMS "${ARG_NAME}")
  set_property(GLOBAL PROPERTY QUILLMAR_TEST_ENV_${ARG_NAME} "${run_env}")
endfunction()

# quillmar_test_ui_window(target)
# Adds the sample window of the tests and benchmarks to a program: its behaviour (WelcomeLogic) and
# h_Welcome.qml, compiled in at qrc:/FGUI/Quillmar/ beside the UI package, so UIPackage finds it
# in the "Quillmar" package by name. The shipped package does not hold it.
function(quillmar_test_ui_window target)
  set(support "${PROJECT_SOURCE_DIR}/tests/support")
  target_sources(${target} PRIVATE "${support}/WelcomeLogic.cpp" "${support}/WelcomeLogic.h")
  target_include_directories(${target} PRIVATE "${PROJECT_SOURCE_DIR}/tests")
  qt_add_resources(${target} quillmar_test_ui_window
    PREFIX "/"
    BASE "${support}/assets"
    FILES "${support}/assets/FGUI/Quillmar/h_Welcome.qml")
endfunction()

# quillmar_bench(NAME name SOURCES files... [DEPS targets...])
function(quillmar_bench)
  cmake_parse_arguments(ARG "" "NAME" "SOURCES;DEPS" ${ARGN})
  add_executable(${ARG_NAME} ${ARG_SOURCES})
  target_link_libraries(${ARG_NAME} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  # bench/support holds what several benchmark programs share.
  target_include_directories(${ARG_NAME} PRIVATE "${PROJECT_SOURCE_DIR}/bench")
  target_compile_options(${ARG_NAME} PRIVATE ${QUILLMAR_WARNINGS})
endfunction()
