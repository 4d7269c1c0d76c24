# Ships the list of content sources and their licences with the assets, next
# to the databases that scripts/build-content.sh writes into db/.
configure_file(${CMAKE_CURRENT_LIST_DIR}/ATTRIBUTION.md ${KALIMOR_ASSETS_DIR}/ATTRIBUTION.md COPYONLY)
