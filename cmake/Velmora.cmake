# Shared build settings: every target of the suite gets the same warnings.
function(velmora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
endfunction()

# velmora_staged_sources(TARGET OUT files...) links each C++ file of a target of the suite under
# its path in the tree into an include root of the target's own (build/include/TARGET), and sets
# OUT to the files there. A library puts that root on its users' include path: its headers are
# reachable only to what links it, so an include across layers without a link fails to build;
# its sources, compiled from there, find beside them only the headers of their own library.
function(velmora_staged_sources target out)
  set(root ${CMAKE_BINARY_DIR}/include/${target})
  # a file that left the target leaves its root too
  file(REMOVE_RECURSE ${root})
  set(staged)
  foreach(file IN LISTS ARGN)
    get_filename_component(path ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
    file(RELATIVE_PATH inTree ${PROJECT_SOURCE_DIR} ${path})
    if(path MATCHES "\\.(cpp|h)$" AND NOT inTree MATCHES "^\\.\\./")
      get_filename_component(folder ${root}/${inTree} DIRECTORY)
      file(MAKE_DIRECTORY ${folder})
      file(CREATE_LINK ${path} ${root}/${inTree} SYMBOLIC)
      list(APPEND staged ${root}/${inTree})
    else()
      # resources name their files relative to themselves
      list(APPEND staged ${path})
    endif()
  endforeach()
  set(${out} ${staged} PARENT_SCOPE)
endfunction()

# velmora_test(NAME SOURCES... [LIBS ...]) declares one GoogleTest executable whose
# cases run headless under a German locale, in a GUI application.
function(velmora_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  velmora_gtest(${name} "${ARG_SOURCES}" velmora_testsupport ${ARG_LIBS})
endfunction()

# velmora_core_test(NAME SOURCES... [LIBS ...]) declares one GoogleTest executable of what needs
# no widget: it starts no GUI application and links Qt Core alone, or Qt Gui too where LIBS draw
# on an image (velmora_drawing).
function(velmora_core_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  velmora_gtest(${name} "${ARG_SOURCES}" velmora_core_testmain velmora_core_testsupport ${ARG_LIBS})
endfunction()

function(velmora_gtest name sources)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN})
  velmora_warnings(${name})
  # the test main also pins the German locale
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT QT_QPA_PLATFORM=offscreen TIMEOUT 120)
endfunction()

# velmora_program(NAME SOURCES ... [INFO header] LIBS ...) declares one program of the suite, the
# executable NAME in bin/. INFO, the header that says who the program is, is also the header
# library velmora_NAME_info on LIBS, for the tests.
function(velmora_program name)
  cmake_parse_arguments(ARG "" "INFO" "SOURCES;LIBS" ${ARGN})
  set(libs ${ARG_LIBS})
  if(ARG_INFO)
    velmora_staged_sources(velmora_${name}_info info ${ARG_INFO})
    add_library(velmora_${name}_info INTERFACE ${info})
    target_include_directories(velmora_${name}_info INTERFACE ${CMAKE_BINARY_DIR}/include/velmora_${name}_info)
    target_link_libraries(velmora_${name}_info INTERFACE ${ARG_LIBS})
    set(libs velmora_${name}_info)
  endif()
  velmora_staged_sources(${name} sources ${ARG_SOURCES})
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/include/${name})
  target_link_libraries(${name} PRIVATE ${libs})
  velmora_warnings(${name})
endfunction()

# velmora_library(NAME SOURCES ... LIBS ...) declares one static library of the suite; what it
# links, its users link too, and its headers reach only them (velmora_staged_sources).
function(velmora_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  velmora_staged_sources(${name} sources ${ARG_SOURCES})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_BINARY_DIR}/include/${name})
  target_link_libraries(${name} PUBLIC ${ARG_LIBS})
  velmora_warnings(${name})
endfunction()

# velmora_panel_library(NAME SOURCES ... LIBS ...) declares a panel with its tone path and chart
# as a library of its own, free of any main window, so that a control module can link it alone.
function(velmora_panel_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  velmora_library(${name} SOURCES ${ARG_SOURCES} LIBS ${ARG_LIBS} velmora_common Qt6::Widgets)
endfunction()

# velmora_link_probe(NAME SOURCE LIB PRESENT pattern ABSENT pattern) links SOURCE with LIB alone
# and tests that the executable holds a symbol matching PRESENT and none matching ABSENT.
function(velmora_link_probe name)
  cmake_parse_arguments(ARG "" "SOURCE;LIB;PRESENT;ABSENT" "" ${ARGN})
  add_executable(${name}_probe ${ARG_SOURCE})
  target_link_libraries(${name}_probe PRIVATE ${ARG_LIB})
  add_test(NAME ${name}.panel_links_alone
    COMMAND sh -c "nm -C \"$1\" > \"$1.symbols\" && grep -q '${ARG_PRESENT}' \"$1.symbols\" && ! grep -E '${ARG_ABSENT}' \"$1.symbols\"" sh $<TARGET_FILE:${name}_probe>)
endfunction()

# velmora_control(Name SOURCES ... LIBS ...) builds the control library Name.so in controls/:
# a module with its own copy of the suite's static libraries, exporting only the four entry
# points. SOURCES define velmoraControlDefinition().
function(velmora_control name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  velmora_staged_sources(${name} sources ${ARG_SOURCES} ${PROJECT_SOURCE_DIR}/platform/com/Entry.cpp)
  add_library(${name} MODULE ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_BINARY_DIR}/include/${name})
  set_target_properties(${name} PROPERTIES
    PREFIX ""
    CXX_VISIBILITY_PRESET hidden
    VISIBILITY_INLINES_HIDDEN ON
    LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/controls)
  target_link_libraries(${name} PRIVATE velmora_com ${ARG_LIBS})
  target_link_options(${name} PRIVATE -Wl,--exclude-libs,ALL -Wl,-z,defs)
  velmora_warnings(${name})
endfunction()
