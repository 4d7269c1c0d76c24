qt_target_qml_sources(App QML_FILES features/onboarding/OnboardingFlow.qml)
