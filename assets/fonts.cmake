# Fonts that ship in assets/fonts. Latin faces and the icon font come from the
# pinned npm packages, Amiri and Amiri Quran from the Debian package
# fonts-hosny-amiri, the IndoPak face from the unpacked IndoPak source archive.
# Whatever is absent is skipped with a message, so a tree without the sources
# still builds (the application then falls back to the platform's fonts).

set(KALIMOR_NPM_DIR "${CMAKE_BINARY_DIR}/npm" CACHE PATH "Folder holding node_modules with the npm font packages")
set(KALIMOR_SOURCES_DIR "${CMAKE_BINARY_DIR}/sources" CACHE PATH "Folder holding the unpacked content sources")
set(KALIMOR_AMIRI_DIR "/usr/share/fonts/opentype/fonts-hosny-amiri" CACHE PATH "Folder of the fonts-hosny-amiri files")

set(_fonts_out "${KALIMOR_ASSETS_DIR}/fonts")
file(MAKE_DIRECTORY "${_fonts_out}")

# kalimor_copy_font(<what> <destination name> <source file>)
function(kalimor_copy_font what dest src)
    if(EXISTS "${src}")
        configure_file("${src}" "${_fonts_out}/${dest}" COPYONLY)
    else()
        message(STATUS "fonts: ${what} not found (${src}), skipped")
    endif()
endfunction()

# Weights the text roles and the reading views use.
set(_google "${KALIMOR_NPM_DIR}/node_modules/@expo-google-fonts")
foreach(style 300Light 400Regular 500Medium 600SemiBold 700Bold 800ExtraBold)
    kalimor_copy_font("HankenGrotesk ${style}" "HankenGrotesk_${style}.ttf"
        "${_google}/hanken-grotesk/${style}/HankenGrotesk_${style}.ttf")
endforeach()
foreach(style 400Regular 400Regular_Italic 500Medium 600SemiBold 700Bold 800ExtraBold)
    kalimor_copy_font("Newsreader ${style}" "Newsreader_${style}.ttf"
        "${_google}/newsreader/${style}/Newsreader_${style}.ttf")
endforeach()
kalimor_copy_font("HankenGrotesk licence" "HankenGrotesk-OFL.txt" "${_google}/hanken-grotesk/LICENSE_FONT")
kalimor_copy_font("Newsreader licence" "Newsreader-OFL.txt" "${_google}/newsreader/LICENSE_FONT")

# Icons: the filled and the outlined style of one icon font, as the package ships them.
set(_icons "${KALIMOR_NPM_DIR}/node_modules/material-icons")
foreach(style material-icons material-icons-outlined)
    kalimor_copy_font("${style} icon font" "${style}.woff2" "${_icons}/iconfont/${style}.woff2")
endforeach()
kalimor_copy_font("icon font licence" "material-icons-LICENSE.txt" "${_icons}/LICENSE")

foreach(face Amiri-Regular Amiri-Bold Amiri-Slanted Amiri-BoldSlanted AmiriQuran)
    kalimor_copy_font("${face} (fonts-hosny-amiri)" "${face}.ttf" "${KALIMOR_AMIRI_DIR}/${face}.ttf")
endforeach()
kalimor_copy_font("Amiri licence" "Amiri-copyright.txt" "/usr/share/doc/fonts-hosny-amiri/copyright")

# The IndoPak text is encoded for this one face; take the first file found.
file(GLOB_RECURSE _indopak_fonts "${KALIMOR_SOURCES_DIR}/indopak/Fonts/*.ttf")
list(SORT _indopak_fonts)
if(_indopak_fonts)
    list(GET _indopak_fonts 0 _indopak_font)
    get_filename_component(_indopak_name "${_indopak_font}" NAME)
    kalimor_copy_font("IndoPak face" "${_indopak_name}" "${_indopak_font}")
    kalimor_copy_font("IndoPak credits" "IndoPak-README.md" "${KALIMOR_SOURCES_DIR}/indopak/README.md")
else()
    message(STATUS "fonts: IndoPak face not found under ${KALIMOR_SOURCES_DIR}/indopak/Fonts, skipped")
endif()
