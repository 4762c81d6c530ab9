# The settings pages and their front-end libraries (npm packages of this folder), built into
# lm3service_core as one generated source.
set(_web ${CMAKE_CURRENT_SOURCE_DIR}/web)
set(_npm ${_web}/node_modules)
if(NOT EXISTS ${_npm}/vue/dist/vue.min.js OR ${_web}/package-lock.json IS_NEWER_THAN ${_npm}/.package-lock.json)
  message(STATUS "Installing the npm packages of server/web")
  execute_process(COMMAND npm ci --no-audit --no-fund WORKING_DIRECTORY ${_web} RESULT_VARIABLE _rc)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "npm ci failed in server/web (run scripts/setup)")
  endif()
endif()

# request path, file
set(_pages
  /lmd/index.html ${_web}/index.html
  /lmd/printers.html ${_web}/printers.html
  /lmd/papers.html ${_web}/papers.html
  /lmd/tray.html ${_web}/tray.html
  /lmd/sites.html ${_web}/sites.html
  /lmd/css/index.css ${_web}/css/index.css
  /lmd/css/simple-sidebar.css ${_web}/css/simple-sidebar.css
  /lmd/js/index.js ${_web}/js/index.js
  /lmd/js/paper.js ${_web}/js/paper.js
  /lmd/js/tray.js ${_web}/js/tray.js
  /lmd/js/printers.js ${_web}/js/printers.js
  /lmd/js/sites.js ${_web}/js/sites.js
  /lmd/js/jquery.js ${_npm}/jquery/dist/jquery.min.js
  /lmd/js/bootstrap.min.js ${_npm}/bootstrap/dist/js/bootstrap.min.js
  /lmd/css/bootstrap.min.css ${_npm}/bootstrap/dist/css/bootstrap.min.css
  /lmd/vendor/bootstrap/bootstrap.min.css ${_npm}/bootstrap/dist/css/bootstrap.min.css
  /lmd/vendor/bootstrap/bootstrap.min.js ${_npm}/bootstrap/dist/js/bootstrap.min.js
  /lmd/vendor/jquery/jquery.js ${_npm}/jquery/dist/jquery.min.js
  /lmd/vendor/vue/vue.css ${_web}/vendor/vue/vue.css
  /lmd/vendor/vue/vue.min.js ${_npm}/vue/dist/vue.min.js
  /lmd/vendor/vue/vue.js ${_npm}/vue/dist/vue.min.js
  /lmd/vendor/axios/axios.js ${_npm}/axios/dist/axios.min.js
  /lmd/vendor/axios/axios.min.js ${_npm}/axios/dist/axios.min.js
)
set(_files)
list(LENGTH _pages _n)
math(EXPR _last "${_n} - 1")
foreach(_i RANGE 1 ${_last} 2)
  list(GET _pages ${_i} _f)
  list(APPEND _files ${_f})
endforeach()
list(REMOVE_DUPLICATES _files)

add_executable(lm3_embed_files ${CMAKE_CURRENT_SOURCE_DIR}/tools/embed_files.cpp)
set(_out ${CMAKE_CURRENT_BINARY_DIR}/web_files.cpp)
add_custom_command(OUTPUT ${_out}
  COMMAND lm3_embed_files ${_out} ${_pages}
  DEPENDS lm3_embed_files ${_files}
  COMMENT "Embedding the settings pages")
target_sources(lm3service_core PRIVATE ${_out})
