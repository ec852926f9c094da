# Runs "wordloom source" end to end. Arguments (-D):
#   PROGRAM   the wordloom executable
#   SAMPLE    a project file written by Wordloom
#   EXPECTED  what "source" prints for it
#   WORK      a scratch directory
#   MODE      sample | missing | version
cmake_minimum_required(VERSION 3.25)

function(run_source file)
  execute_process(COMMAND ${PROGRAM} source ${file}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE rc)
  set(out "${out}" PARENT_SCOPE)
  set(err "${err}" PARENT_SCOPE)
  set(rc "${rc}" PARENT_SCOPE)
endfunction()

function(expect_sample_output)
  file(READ ${EXPECTED} expected)
  if(NOT out STREQUAL expected)
    file(WRITE ${WORK}/source-actual.txt "${out}")
    message(FATAL_ERROR "output differs from ${EXPECTED}; see ${WORK}/source-actual.txt")
  endif()
endfunction()

file(MAKE_DIRECTORY ${WORK})

if(MODE STREQUAL "sample")
  run_source(${SAMPLE})
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "exit status ${rc}, stderr: ${err}")
  endif()
  expect_sample_output()
elseif(MODE STREQUAL "missing")
  set(missing ${WORK}/no-such-project.wlp)
  file(REMOVE ${missing})
  run_source(${missing})
  string(REGEX MATCHALL "\n" newlines "${err}")
  list(LENGTH newlines lineCount)
  if(NOT rc EQUAL 1 OR NOT lineCount EQUAL 1 OR NOT err MATCHES "no-such-project\\.wlp")
    message(FATAL_ERROR "exit status ${rc}, stderr: ${err}")
  endif()
elseif(MODE STREQUAL "version")
  # The same project with another version line gives the same output; the
  # command opens it the way a batch run does, so no warning is shown.
  # (file(READ) may drop the CRs; the reader takes LF endings too.)
  file(READ ${SAMPLE} sample)
  string(REGEX REPLACE "\\[Version\\]\r?\n[^\r\n]*" "[Version]\n0.9 old" older "${sample}")
  file(WRITE ${WORK}/older.wlp "${older}")
  run_source(${WORK}/older.wlp)
  if(NOT rc EQUAL 0 OR NOT err STREQUAL "")
    message(FATAL_ERROR "exit status ${rc}, stderr: ${err}")
  endif()
  expect_sample_output()
else()
  message(FATAL_ERROR "unknown MODE ${MODE}")
endif()
