# Joins the help topics SOURCES into the file OUTPUT, each after a line "@topic <name of its source>".
set(help "")
foreach(source IN LISTS SOURCES)
    cmake_path(GET source STEM name)
    file(READ "${source}" text)
    string(APPEND help "@topic ${name}\n${text}\n")
endforeach()
file(WRITE "${OUTPUT}" "${help}")
