target_sources(KalimorBase PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/services.h ${CMAKE_CURRENT_LIST_DIR}/service_registry.h
    ${CMAKE_CURRENT_LIST_DIR}/qt_services.h ${CMAKE_CURRENT_LIST_DIR}/qt_services.cpp
    ${CMAKE_CURRENT_LIST_DIR}/appcast_update_service.h ${CMAKE_CURRENT_LIST_DIR}/appcast_update_service.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loopback.h ${CMAKE_CURRENT_LIST_DIR}/loopback.cpp
    ${CMAKE_CURRENT_LIST_DIR}/private_files.h ${CMAKE_CURRENT_LIST_DIR}/private_files.cpp
    ${CMAKE_CURRENT_LIST_DIR}/reduced_motion.h ${CMAKE_CURRENT_LIST_DIR}/reduced_motion.cpp)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/appcast_update_service.cpp APPEND PROPERTY
    COMPILE_DEFINITIONS KALIMOR_APP_VERSION="${PROJECT_VERSION}")
