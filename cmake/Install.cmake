# Two components, "client" and "sandbox". Each program finds its data in ../share from where it lies, so these folders
# are fixed and a prefix can be moved.
set(share ${PROJECT_BINARY_DIR}/share)

install(TARGETS brannock DESTINATION bin COMPONENT client)
install(DIRECTORY ${share}/brannock DESTINATION share COMPONENT client)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/brannock.desktop DESTINATION share/applications COMPONENT client)
install(FILES ${share}/brannock/icon.png DESTINATION share/icons/hicolor/256x256/apps RENAME brannock.png
    COMPONENT client)

install(TARGETS brannock-sandbox DESTINATION bin COMPONENT sandbox)
install(DIRECTORY ${share}/brannock-sandbox DESTINATION share COMPONENT sandbox)
