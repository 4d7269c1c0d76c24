import QtQuick
import Kalimor
import Kalimor.Shell
import Kalimor.Account

// The home view: the splash while the databases open, their error for good
// when opening failed, the recovery page while a damaged user database waits
// for the user's choice, then the workspace shell or the first-run flow as
// the Bootstrap controller decides, with a busy page before a shell that
// follows the first-run flow.
// A focus scope, so that the page stack's focus reaches the loader and,
// through it, the field or view each page marks with `focus`.
FocusScope {
    id: home

    Loader {
        anchors.fill: parent
        // A focus scope: the page it shows gets the keyboard.
        focus: true
        sourceComponent: Bootstrap.page === Bootstrap.DatabaseError ? errorPage
                       : Bootstrap.page === Bootstrap.UserDbDamaged ? damagedPage
                       : Bootstrap.page === Bootstrap.Shell ? (Bootstrap.openingShell ? opening : shell)
                       : Bootstrap.page === Bootstrap.Onboarding ? onboarding
                       : splash
    }

    Component {
        id: splash
        SplashScreen {}
    }
    Component {
        id: errorPage
        DatabaseErrorPage {
            message: Bootstrap.errorText
        }
    }
    Component {
        id: damagedPage
        UserDbDamagedPage {}
    }
    Component {
        id: shell
        AppShell {}
    }
    Component {
        id: opening
        ShellOpeningPage {}
    }
    Component {
        id: onboarding
        OnboardingFlow {}
    }

    Component.onCompleted: Bootstrap.start()
}
