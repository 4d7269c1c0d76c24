import Kalimor

// Attached tooltips (`ToolTip.text`) take the application's tooltip.
AppToolTip {}
