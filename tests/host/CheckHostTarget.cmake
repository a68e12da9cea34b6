# cmake -DNINJA=<ninja> -DBUILD=<build dir> -P CheckHostTarget.cmake
# run.sh builds the target zhost alone: it must bring what the host loads at
# run time (the module, the application server) and no test program.
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands zhost
  OUTPUT_VARIABLE commands RESULT_VARIABLE rc ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ninja -t commands zhost failed: ${err}")
endif()
foreach(needed libZNmVemdo.so libappserver.so zhost)
  string(FIND "${commands}" "-o bin/${needed}" at)
  if(at LESS 0)
    string(FIND "${commands}" "-o ${needed}" at)
  endif()
  if(at LESS 0)
    message(FATAL_ERROR "Building zhost does not build ${needed}")
  endif()
endforeach()
if(commands MATCHES "bin/test_[A-Za-z_]+ ")
  message(FATAL_ERROR "Building zhost builds test programs (${CMAKE_MATCH_0})")
endif()
message(STATUS "zhost builds the module and the application server, and no test program")
