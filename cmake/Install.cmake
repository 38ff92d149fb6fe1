# `cmake --install build`. The program finds its data beside itself, so both go under lib/ and bin/ gets a link.

include(GNUInstallDirs)

set(home ${CMAKE_INSTALL_LIBDIR}/keepsmash)
install(TARGETS keepsmash DESTINATION ${home})
install(FILES ${PROJECT_BINARY_DIR}/data/wandrel.pack DESTINATION ${home}/data)
install(DIRECTORY ${PROJECT_BINARY_DIR}/data/fonts DESTINATION ${home}/data)
install(DIRECTORY ${PROJECT_BINARY_DIR}/gamefiles DESTINATION ${home})

file(RELATIVE_PATH program_from_bin /${CMAKE_INSTALL_BINDIR} /${home}/keepsmash)
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/packaging)
file(CREATE_LINK ${program_from_bin} ${PROJECT_BINARY_DIR}/packaging/keepsmash SYMBOLIC)
install(FILES ${PROJECT_BINARY_DIR}/packaging/keepsmash DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES packaging/keepsmash.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES packaging/keepsmash.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The fonts are shipped whole, and the music is played on the sound font's instruments.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(package fonts-cardo fonts-dejavu-core fonts-liberation fluidr3mono-gm-soundfont)
    install(FILES /usr/share/doc/${package}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR}/licences RENAME ${package}.txt)
endforeach()
