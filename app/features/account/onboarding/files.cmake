# The first-run flow: welcome, tour, account and preferences steps.
target_sources(KalimorAccount PRIVATE
    ${CMAKE_CURRENT_LIST_DIR}/onboarding_flow.h ${CMAKE_CURRENT_LIST_DIR}/onboarding_flow.cpp)
set_property(SOURCE ${CMAKE_CURRENT_LIST_DIR}/onboarding_flow.cpp APPEND PROPERTY COMPILE_DEFINITIONS
    KALIMOR_DEMO_EMAIL="${KALIMOR_DEMO_EMAIL}"
    KALIMOR_DEMO_PASSWORD="${KALIMOR_DEMO_PASSWORD}"
    KALIMOR_EMAIL_HINT="${KALIMOR_EMAIL_HINT}")
qt_target_qml_sources(KalimorAccount QML_FILES
    onboarding/OnboardingFlow.qml
    onboarding/OnboardingStepFrame.qml
    onboarding/OnboardingEyebrow.qml
    onboarding/OnboardingHeading.qml
    onboarding/OnboardingProse.qml
    onboarding/OnboardingGap.qml
    onboarding/OnboardingPrimaryButton.qml
    onboarding/OnboardingStepDots.qml
    onboarding/OnboardingBrandPanel.qml
    onboarding/OnboardingWelcomeStep.qml
    onboarding/OnboardingTourStep.qml
    onboarding/OnboardingField.qml
    onboarding/OnboardingAccountStep.qml
    onboarding/OnboardingPrefLabel.qml
    onboarding/OnboardingChoiceChip.qml
    onboarding/OnboardingChipGroup.qml
    onboarding/OnboardingPrefsStep.qml)
