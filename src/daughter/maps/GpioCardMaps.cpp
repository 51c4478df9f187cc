// Pin maps of the cards for the 40-pin GPIO header (kind 3) and of the card that spans two
// GPIO headers (kind 4). Slots 11 and 12 (5 V, ground) and 29 and 30 (3.3 V, ground) of a
// 40-pin header carry no signal.
//
// Serial and handshake signals are named after the pin of the device on the card, so a
// module's "TXD" is an input of the FPGA and its "RXD" an output.
#include "daughter/CardMap.h"

namespace brenvale {

using enum PinDirection;
namespace {

// The fixed standard of the cards that drive their header at 3.3-V LVTTL whatever the header
// is attached with.
constexpr IoStandard kLvttl = IoStandard::Lvttl3V3;

CardMap GpioDefault() {
  CardMap map;
  map.slotCount = 40;
  map.baseNameOverridable = true;
  map.rows = {
      Bus("GPIO_D[%d]", InOut, kHeaderStd,
          Slots({SlotRange(1, 10), SlotRange(13, 28), SlotRange(31, 40)})),
  };
  return map;
}

// ---- Cameras --------------------------------------------------------------------------------

// Camera Card: a 12-bit parallel image sensor with its pixel clock, frame and line valid,
// strobe, trigger and the two-wire configuration bus. Slot 3 is left unconnected, so the
// header pin there is not used.
CardMap CameraCard() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("CAM_PIXCLK", Input, kHeaderStd, 1),
      Bus("CAM_DATA[%d]", Input, kHeaderStd, Slots({{2}, SlotRange(4, 10), SlotRange(13, 16)})),
      Signal("CAM_XCLKIN", Output, kHeaderStd, 17),
      Signal("CAM_RESET_n", Output, kHeaderStd, 18),
      Signal("CAM_TRIGGER", Output, kHeaderStd, 19),
      Signal("CAM_STROBE", Input, kHeaderStd, 20),
      Signal("CAM_LVAL", Input, kHeaderStd, 21),
      Signal("CAM_FVAL", Input, kHeaderStd, 22),
      Signal("CAM_SDATA", InOut, kHeaderStd, 23),
      Signal("CAM_SCLK", Output, kHeaderStd, 24),
  };
  return map;
}

// MIPI Camera (GPIO): a MIPI sensor behind a bridge that turns its CSI-2 lanes into a 10-bit
// parallel pixel port; the bridge and the sensor each have their own I2C bus.
CardMap MipiCameraGpio() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("MIPI_PIXEL_CLK", Input, kHeaderStd, 1),
      Signal("MIPI_REFCLK", Output, kHeaderStd, 2),
      Signal("MIPI_PIXEL_HS", Input, kHeaderStd, 3),
      Signal("MIPI_PIXEL_VS", Input, kHeaderStd, 4),
      Bus("MIPI_PIXEL_D[%d]", Input, kHeaderStd, Slots({SlotRange(5, 10), SlotRange(13, 16)})),
      Signal("MIPI_RESET_n", Output, kHeaderStd, 17),
      Signal("MIPI_I2C_SCL", InOut, kHeaderStd, 18),
      Signal("MIPI_I2C_SDA", InOut, kHeaderStd, 19),
      Signal("CAMERA_MCLK", Output, kHeaderStd, 20),
      Signal("CAMERA_PWDN_n", Output, kHeaderStd, 21),
      Signal("CAMERA_TRIGGER", Output, kHeaderStd, 22),
      Signal("CAMERA_I2C_SCL", InOut, kHeaderStd, 23),
      Signal("CAMERA_I2C_SDA", InOut, kHeaderStd, 24),
  };
  return map;
}

// ---- Touch displays -------------------------------------------------------------------------

// Compact Touch Display Card: a 24-bit RGB panel in sync mode, a resistive touch controller on
// SPI and an ID EEPROM on I2C.
CardMap CompactTouchDisplay() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("LCD_DCLK", Output, kHeaderStd, 1),
      Signal("LCD_DIM", Output, kHeaderStd, 2),
      Signal("LCD_HSD", Output, kHeaderStd, 3),
      Signal("LCD_VSD", Output, kHeaderStd, 4),
      Bus("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(5, 10), SlotRange(13, 14)})),
      Bus("LCD_G[%d]", Output, kHeaderStd, SlotRange(15, 22)),
      Bus("LCD_R[%d]", Output, kHeaderStd, Slots({SlotRange(23, 28), SlotRange(31, 32)})),
      Signal("TOUCH_DCLK", Output, kHeaderStd, 33),
      Signal("TOUCH_CS_n", Output, kHeaderStd, 34),
      Signal("TOUCH_DIN", Output, kHeaderStd, 35),
      Signal("TOUCH_DOUT", Input, kHeaderStd, 36),
      Signal("TOUCH_BUSY", Input, kHeaderStd, 37),
      Signal("TOUCH_PENIRQ_n", Input, kHeaderStd, 38),
      Signal("EEP_I2C_SCLK", Output, kHeaderStd, 39),
      Signal("EEP_I2C_SDAT", InOut, kHeaderStd, 40),
  };
  return map;
}

// Large Touch Display: an 18-bit RGB panel, a resistive touch controller on SPI, an
// ambient-light sensor on I2C and the fault flag of the backlight driver.
CardMap LargeTouchDisplay() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("LCD_DCLK", Output, kLvttl, 1),
      Signal("LCD_HSD", Output, kLvttl, 2),
      Signal("LCD_VSD", Output, kLvttl, 3),
      Signal("LCD_DE", Output, kLvttl, 4),
      Signal("LCD_DIM", Output, kLvttl, 5),
      Signal("BL_FAULT_n", Input, kLvttl, 6),
      Bus("LCD_B[%d]", Output, kLvttl, Slots({SlotRange(7, 10), SlotRange(13, 14)})),
      Bus("LCD_G[%d]", Output, kLvttl, SlotRange(15, 20)),
      Bus("LCD_R[%d]", Output, kLvttl, SlotRange(21, 26)),
      Signal("TOUCH_DCLK", Output, kLvttl, 27),
      Signal("TOUCH_CS_n", Output, kLvttl, 28),
      Signal("TOUCH_DIN", Output, kLvttl, 31),
      Signal("TOUCH_DOUT", Input, kLvttl, 32),
      Signal("TOUCH_BUSY", Input, kLvttl, 33),
      Signal("TOUCH_PENIRQ_n", Input, kLvttl, 34),
      Signal("ALS_I2C_SCL", Output, kLvttl, 35),
      Signal("ALS_I2C_SDA", InOut, kLvttl, 36),
      Signal("ALS_INT_n", Input, kLvttl, 37),
  };
  return map;
}

// Mini Touch Display: a 16-bit (5-6-5) RGB panel and a resistive touch controller on SPI.
CardMap MiniTouchDisplay() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("LCD_DCLK", Output, kHeaderStd, 1),
      Signal("LCD_HSD", Output, kHeaderStd, 2),
      Signal("LCD_VSD", Output, kHeaderStd, 3),
      Signal("LCD_DE", Output, kHeaderStd, 4),
      Signal("LCD_DIM", Output, kHeaderStd, 5),
      Signal("LCD_RESET_n", Output, kHeaderStd, 6),
      Bus("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(7, 10), {13}})),
      Bus("LCD_G[%d]", Output, kHeaderStd, SlotRange(14, 19)),
      Bus("LCD_R[%d]", Output, kHeaderStd, SlotRange(20, 24)),
      Signal("TOUCH_DCLK", Output, kHeaderStd, 25),
      Signal("TOUCH_CS_n", Output, kHeaderStd, 26),
      Signal("TOUCH_DIN", Output, kHeaderStd, 27),
      Signal("TOUCH_DOUT", Input, kHeaderStd, 28),
      Signal("TOUCH_BUSY", Input, kHeaderStd, 31),
      Signal("TOUCH_PENIRQ_n", Input, kHeaderStd, 32),
  };
  return map;
}

// Capacitive Touch Panel: a 24-bit RGB panel in DE mode with backlight dimming and a
// capacitive touch controller on I2C with its interrupt.
CardMap CapacitiveTouchPanel() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("LCD_DCLK", Output, kHeaderStd, 1),
      Signal("LCD_DE", Output, kHeaderStd, 2),
      Signal("LCD_DIM", Output, kHeaderStd, 3),
      Bus("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(4, 10), {13}})),
      Bus("LCD_G[%d]", Output, kHeaderStd, SlotRange(14, 21)),
      Bus("LCD_R[%d]", Output, kHeaderStd, Slots({SlotRange(22, 28), {31}})),
      Signal("TOUCH_I2C_SCL", Output, kHeaderStd, 32),
      Signal("TOUCH_I2C_SDA", InOut, kHeaderStd, 33),
      Signal("TOUCH_INT_n", Input, kHeaderStd, 34),
  };
  return map;
}

// Capacitive Touch Panel 2: an 18-bit RGB panel with sync and DE strobes, reset and scan
// direction (up/down, left/right), and a capacitive touch controller on I2C with reset and
// interrupt.
CardMap CapacitiveTouchPanel2() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("LCD_DCLK", Output, kHeaderStd, 1),
      Signal("LCD_HSD", Output, kHeaderStd, 2),
      Signal("LCD_VSD", Output, kHeaderStd, 3),
      Signal("LCD_DE", Output, kHeaderStd, 4),
      Signal("LCD_DIM", Output, kHeaderStd, 5),
      Signal("LCD_RESET_n", Output, kHeaderStd, 6),
      Signal("LCD_UD", Output, kHeaderStd, 7),
      Signal("LCD_LR", Output, kHeaderStd, 8),
      Bus("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(9, 10), SlotRange(13, 16)})),
      Bus("LCD_G[%d]", Output, kHeaderStd, SlotRange(17, 22)),
      Bus("LCD_R[%d]", Output, kHeaderStd, SlotRange(23, 28)),
      Signal("TOUCH_I2C_SCL", Output, kHeaderStd, 31),
      Signal("TOUCH_I2C_SDA", InOut, kHeaderStd, 32),
      Signal("TOUCH_INT_n", Input, kHeaderStd, 33),
      Signal("TOUCH_RESET_n", Output, kHeaderStd, 34),
  };
  return map;
}

// ---- Converters and USB ---------------------------------------------------------------------

// Mixed-Signal Card across two GPIO headers: a dual 14-bit ADC on the first header (slots
// 1-40) and a dual 14-bit DAC on the second (slots 41-80, whose power pins are 51, 52, 69
// and 70). Slots 79 and 80 carry nothing.
CardMap MixedSignalGpio() {
  CardMap map;
  map.slotCount = 80;
  map.rows = {
      // First header: the ADC.
      Signal("ADC_DCO_A", Input, kHeaderStd, 1),
      Signal("ADC_CLK_A", Output, kHeaderStd, 2),
      Signal("ADC_DCO_B", Input, kHeaderStd, 3),
      Signal("ADC_CLK_B", Output, kHeaderStd, 4),
      Signal("ADC_OR_A", Input, kHeaderStd, 5),
      Signal("ADC_OR_B", Input, kHeaderStd, 6),
      Signal("ADC_OE_n", Output, kHeaderStd, 7),
      Signal("ADC_DFS", Output, kHeaderStd, 8),
      Bus("ADC_DA[%d]", Input, kHeaderStd, Slots({SlotRange(9, 10), SlotRange(13, 24)})),
      Bus("ADC_DB[%d]", Input, kHeaderStd, Slots({SlotRange(25, 28), SlotRange(31, 40)})),
      // Second header: the DAC.
      Signal("DAC_CLK_A", Output, kHeaderStd, 41),
      Signal("DAC_WRT_A", Output, kHeaderStd, 42),
      Signal("DAC_CLK_B", Output, kHeaderStd, 43),
      Signal("DAC_WRT_B", Output, kHeaderStd, 44),
      Signal("DAC_MODE", Output, kHeaderStd, 45),
      Signal("DAC_SLEEP", Output, kHeaderStd, 46),
      Bus("DAC_DA[%d]", Output, kHeaderStd, Slots({SlotRange(47, 50), SlotRange(53, 62)})),
      Bus("DAC_DB[%d]", Output, kHeaderStd, Slots({SlotRange(63, 68), SlotRange(71, 78)})),
  };
  return map;
}

// USB Bridge Card - FIFO: a USB device bridge in synchronous FIFO mode: byte-wide data bus,
// FIFO flags and strobes, and the 60-MHz FIFO clock.
CardMap UsbBridgeFifo() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("USB_CLKOUT", Input, kLvttl, 1),     Signal("USB_OE_n", Output, kLvttl, 2),
      Signal("USB_RXF_n", Input, kLvttl, 3),      Signal("USB_TXE_n", Input, kLvttl, 4),
      Signal("USB_RD_n", Output, kLvttl, 5),      Signal("USB_WR_n", Output, kLvttl, 6),
      Signal("USB_SIWU", Output, kLvttl, 7),      Signal("USB_RESET_n", Output, kLvttl, 8),
      Signal("USB_PWRSAV_n", Output, kLvttl, 9),  Signal("USB_PWREN_n", Input, kLvttl, 10),
      Signal("USB_SUSPEND_n", Input, kLvttl, 13), Bus("USB_D[%d]", InOut, kLvttl, SlotRange(14, 21)),
  };
  return map;
}

// USB Bridge Card - Direct: the same dual-channel bridge with its four byte ports (data and
// control of channels A and B) brought out directly as bidirectional pins.
CardMap UsbBridgeDirect() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Bus("USB_AD[%d]", InOut, kLvttl, SlotRange(1, 8)),
      Bus("USB_AC[%d]", InOut, kLvttl, Slots({SlotRange(9, 10), SlotRange(13, 18)})),
      Bus("USB_BD[%d]", InOut, kLvttl, SlotRange(19, 26)),
      Bus("USB_BC[%d]", InOut, kLvttl, Slots({SlotRange(27, 28), SlotRange(31, 36)})),
      Signal("USB_RESET_n", Output, kLvttl, 37),
      Signal("USB_PWREN_n", Input, kLvttl, 38),
      Signal("USB_SUSPEND_n", Input, kLvttl, 39),
  };
  return map;
}

// ---- Sensors and robotics -------------------------------------------------------------------

// Sensor Array Card: an SPI ADC, an SPI accelerometer, an I2C bus, one-wire temperature and
// humidity sensors, an ultrasonic ranger, an infrared link and a buzzer.
CardMap SensorArray() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("SENS_ADC_SCLK", Output, kLvttl, 1),
      Signal("SENS_ADC_DIN", Output, kLvttl, 2),
      Signal("SENS_ADC_DOUT", Input, kLvttl, 3),
      Signal("SENS_ADC_CS_n", Output, kLvttl, 4),
      Signal("SENS_ACC_SCLK", Output, kLvttl, 5),
      Signal("SENS_ACC_SDI", Output, kLvttl, 6),
      Signal("SENS_ACC_SDO", Input, kLvttl, 7),
      Signal("SENS_ACC_CS_n", Output, kLvttl, 8),
      Bus("SENS_ACC_INT[%d]", Input, kLvttl, SlotRange(9, 10)),
      Signal("SENS_I2C_SCL", Output, kLvttl, 13),
      Signal("SENS_I2C_SDA", InOut, kLvttl, 14),
      Signal("SENS_TEMP_DQ", InOut, kLvttl, 15),
      Signal("SENS_HUM_DATA", InOut, kLvttl, 16),
      Signal("SENS_US_TRIG", Output, kLvttl, 17),
      Signal("SENS_US_ECHO", Input, kLvttl, 18),
      Signal("SENS_IR_TX", Output, kLvttl, 19),
      Signal("SENS_IR_RX", Input, kLvttl, 20),
      Signal("SENS_BUZZER", Output, kLvttl, 21),
      Bus("SENS_EXT_IO[%d]", InOut, kLvttl, SlotRange(22, 23)),
  };
  return map;
}

// Robot Car Card: two motor channels (PWM, direction, standby), an SPI ADC for the line and
// battery sensors, an ultrasonic ranger, an infrared receiver, a character LCD, an I2C bus
// and spare expansion pins.
CardMap RobotCar() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Bus("CAR_MTR_PWM[%d]", Output, kLvttl, SlotRange(1, 2)),
      Bus("CAR_MTR_DIR[%d]", Output, kLvttl, SlotRange(3, 4)),
      Signal("CAR_MTR_STBY", Output, kLvttl, 5),
      Signal("CAR_ADC_SCLK", Output, kLvttl, 6),
      Signal("CAR_ADC_DIN", Output, kLvttl, 7),
      Signal("CAR_ADC_DOUT", Input, kLvttl, 8),
      Signal("CAR_ADC_CS_n", Output, kLvttl, 9),
      Signal("CAR_US_TRIG", Output, kLvttl, 10),
      Signal("CAR_US_ECHO", Input, kLvttl, 13),
      Signal("CAR_IR_RX", Input, kLvttl, 14),
      Signal("CAR_BUZZER", Output, kLvttl, 15),
      Signal("CAR_I2C_SCL", InOut, kLvttl, 16),
      Signal("CAR_I2C_SDA", InOut, kLvttl, 17),
      Signal("CAR_LCD_RS", Output, kLvttl, 18),
      Signal("CAR_LCD_RW", Output, kLvttl, 19),
      Signal("CAR_LCD_EN", Output, kLvttl, 20),
      Bus("CAR_LCD_D[%d]", InOut, kLvttl, SlotRange(21, 28)),
      Bus("CAR_EXT_IO[%d]", InOut, kLvttl, SlotRange(31, 36)),
  };
  return map;
}

// Self-Balancing Robot Card: two motor channels of an H-bridge (PWM, IN1, IN2, standby) with
// their quadrature encoders, an I2C inertial sensor, an SPI ADC for the battery, an
// ultrasonic ranger, an infrared receiver, a Bluetooth serial module, a buzzer and spare
// expansion pins.
CardMap SelfBalancingRobot() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Bus("BAL_MTR_PWM[%d]", Output, kLvttl, SlotRange(1, 2)),
      Bus("BAL_MTR_IN1[%d]", Output, kLvttl, SlotRange(3, 4)),
      Bus("BAL_MTR_IN2[%d]", Output, kLvttl, SlotRange(5, 6)),
      Signal("BAL_MTR_STBY", Output, kLvttl, 7),
      Bus("BAL_ENC_A[%d]", Input, kLvttl, SlotRange(8, 9)),
      Bus("BAL_ENC_B[%d]", Input, kLvttl, {10, 13}),
      Signal("BAL_IMU_SCL", InOut, kLvttl, 14),
      Signal("BAL_IMU_SDA", InOut, kLvttl, 15),
      Signal("BAL_IMU_INT", Input, kLvttl, 16),
      Signal("BAL_ADC_SCLK", Output, kLvttl, 17),
      Signal("BAL_ADC_DIN", Output, kLvttl, 18),
      Signal("BAL_ADC_DOUT", Input, kLvttl, 19),
      Signal("BAL_ADC_CS_n", Output, kLvttl, 20),
      Signal("BAL_US_TRIG", Output, kLvttl, 21),
      Signal("BAL_US_ECHO", Input, kLvttl, 22),
      Signal("BAL_IR_RX", Input, kLvttl, 23),
      Signal("BAL_BT_TXD", Input, kLvttl, 24),
      Signal("BAL_BT_RXD", Output, kLvttl, 25),
      Signal("BAL_BT_STATE", Input, kLvttl, 26),
      Signal("BAL_BUZZER", Output, kLvttl, 27),
      Bus("BAL_EXT_IO[%d]", InOut, kLvttl, Slots({{28}, SlotRange(31, 40)})),
  };
  return map;
}

// Motion Control Kit: one motor driver (PWM, direction) with its quadrature encoder, an I2C
// bus for the motion sensors, and three eight-pin bidirectional module ports.
CardMap MotionControlKit() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("MC_ENC_A", Input, kHeaderStd, 1),
      Signal("MC_MOTOR_PWM", Output, kHeaderStd, 2),
      Signal("MC_ENC_B", Input, kHeaderStd, 3),
      Signal("MC_MOTOR_DIR", Output, kHeaderStd, 4),
      Signal("MC_I2C_SCL", InOut, kHeaderStd, 5),
      Signal("MC_I2C_SDA", InOut, kHeaderStd, 6),
      Bus("MC_PORT_A[%d]", InOut, kHeaderStd, Slots({SlotRange(7, 10), SlotRange(13, 16)})),
      Bus("MC_PORT_B[%d]", InOut, kHeaderStd, SlotRange(17, 24)),
      Bus("MC_PORT_C[%d]", InOut, kHeaderStd, Slots({SlotRange(25, 28), SlotRange(31, 34)})),
  };
  return map;
}

// Wireless Sensor Card: a 2.4-GHz radio on SPI, a Wi-Fi module on a serial port, an SPI
// accelerometer, an I2C sensor bus with an ambient-light sensor, a one-wire humidity sensor,
// a motion detector and twelve expansion pins.
CardMap WirelessSensor() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("RF_SCK", Output, kHeaderStd, 1),
      Signal("RF_MOSI", Output, kHeaderStd, 2),
      Signal("RF_MISO", Input, kHeaderStd, 3),
      Signal("RF_CS_n", Output, kHeaderStd, 4),
      Signal("RF_CE", Output, kHeaderStd, 5),
      Signal("RF_IRQ_n", Input, kHeaderStd, 6),
      Signal("WIFI_TXD", Input, kHeaderStd, 7),
      Signal("WIFI_RXD", Output, kHeaderStd, 8),
      Signal("WIFI_RTS_n", Input, kHeaderStd, 9),
      Signal("WIFI_CTS_n", Output, kHeaderStd, 10),
      Signal("WIFI_RESET_n", Output, kHeaderStd, 13),
      Signal("ACC_SCLK", Output, kHeaderStd, 14),
      Signal("ACC_SDI", Output, kHeaderStd, 15),
      Signal("ACC_SDO", Input, kHeaderStd, 16),
      Signal("ACC_CS_n", Output, kHeaderStd, 17),
      Bus("ACC_INT[%d]", Input, kHeaderStd, SlotRange(18, 19)),
      Signal("SENS_I2C_SCL", InOut, kHeaderStd, 20),
      Signal("SENS_I2C_SDA", InOut, kHeaderStd, 21),
      Signal("LIGHT_INT_n", Input, kHeaderStd, 22),
      Signal("HUM_DATA", InOut, kHeaderStd, 23),
      Signal("PIR_DET", Input, kHeaderStd, 24),
      Bus("SENS_EXT_IO[%d]", InOut, kHeaderStd, Slots({SlotRange(25, 28), SlotRange(31, 38)})),
  };
  return map;
}

// Wireless Sensor Card 2: the first card's radio, Wi-Fi module (now with an enable pin),
// accelerometer and sensor bus, with a gas-sensor alarm added.
CardMap WirelessSensor2() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("RF_SCK", Output, kHeaderStd, 1),
      Signal("RF_MOSI", Output, kHeaderStd, 2),
      Signal("RF_MISO", Input, kHeaderStd, 3),
      Signal("RF_CS_n", Output, kHeaderStd, 4),
      Signal("RF_CE", Output, kHeaderStd, 5),
      Signal("RF_IRQ_n", Input, kHeaderStd, 6),
      Signal("WIFI_TXD", Input, kHeaderStd, 7),
      Signal("WIFI_RXD", Output, kHeaderStd, 8),
      Signal("WIFI_RTS_n", Input, kHeaderStd, 9),
      Signal("WIFI_CTS_n", Output, kHeaderStd, 10),
      Signal("WIFI_RESET_n", Output, kHeaderStd, 13),
      Signal("WIFI_EN", Output, kHeaderStd, 14),
      Signal("ACC_SCLK", Output, kHeaderStd, 15),
      Signal("ACC_SDI", Output, kHeaderStd, 16),
      Signal("ACC_SDO", Input, kHeaderStd, 17),
      Signal("ACC_CS_n", Output, kHeaderStd, 18),
      Bus("ACC_INT[%d]", Input, kHeaderStd, SlotRange(19, 20)),
      Signal("SENS_I2C_SCL", InOut, kHeaderStd, 21),
      Signal("SENS_I2C_SDA", InOut, kHeaderStd, 22),
      Signal("LIGHT_INT_n", Input, kHeaderStd, 23),
      Signal("HUM_DATA", InOut, kHeaderStd, 24),
      Signal("PIR_DET", Input, kHeaderStd, 25),
      Signal("GAS_ALERT_n", Input, kHeaderStd, 26),
      Bus("SENS_EXT_IO[%d]", InOut, kHeaderStd, Slots({SlotRange(27, 28), SlotRange(31, 40)})),
  };
  return map;
}

// ---- Processors and expansion ---------------------------------------------------------------

// RISC-V: a RISC-V microcontroller card. The FPGA drives its JTAG port and reset and talks to
// it over a serial port, an SPI port on which the microcontroller is the master, and I2C; the
// rest of the microcontroller's port pins come through as bidirectional GPIO.
CardMap RiscV() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Signal("RV_CLK_OUT", Input, kHeaderStd, 1),
      Signal("RV_RESET_n", Output, kHeaderStd, 2),
      Signal("RV_BUTTON", Input, kHeaderStd, 3),
      Signal("RV_JTAG_TCK", Output, kHeaderStd, 4),
      Signal("RV_JTAG_TMS", Output, kHeaderStd, 5),
      Signal("RV_JTAG_TDI", Output, kHeaderStd, 6),
      Signal("RV_JTAG_TDO", Input, kHeaderStd, 7),
      Signal("RV_UART_TXD", Input, kHeaderStd, 8),
      Signal("RV_UART_RXD", Output, kHeaderStd, 9),
      Signal("RV_SPI_SCLK", Input, kHeaderStd, 10),
      Signal("RV_SPI_CS_n", Input, kHeaderStd, 13),
      Signal("RV_SPI_MOSI", Input, kHeaderStd, 14),
      Signal("RV_SPI_MISO", Output, kHeaderStd, 15),
      Signal("RV_I2C_SCL", InOut, kHeaderStd, 16),
      Signal("RV_I2C_SDA", InOut, kHeaderStd, 17),
      Bus("RV_GPIO[%d]", InOut, kHeaderStd, Slots({SlotRange(18, 28), SlotRange(31, 40)})),
  };
  return map;
}

// Arduino Digital: the sixteen digital pins of an Arduino-style shield header.
CardMap ArduinoDigital() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Bus("ARDUINO_IO[%d]", InOut, kLvttl, Slots({SlotRange(1, 10), SlotRange(13, 18)})),
  };
  return map;
}

}  // namespace

void AddGpioCardMaps(CardMapTable& table) {
  table.Add({1, 85, 86, 87}, GpioDefault());
  table.Add({11}, MixedSignalGpio());
  table.Add({12}, CameraCard());
  table.Add({13}, CompactTouchDisplay());
  table.Add({24}, UsbBridgeFifo());
  table.Add({25}, UsbBridgeDirect());
  table.Add({30}, LargeTouchDisplay());
  table.Add({34}, SensorArray());
  table.Add({55}, CapacitiveTouchPanel());
  table.Add({62}, MiniTouchDisplay());
  table.Add({63}, CapacitiveTouchPanel2());
  table.Add({64}, RobotCar());
  table.Add({65}, SelfBalancingRobot());
  table.Add({66}, MotionControlKit());
  table.Add({67}, WirelessSensor());
  table.Add({68}, WirelessSensor2());
  table.Add({69}, RiscV());
  table.Add({70}, ArduinoDigital());
  table.Add({76}, MipiCameraGpio());
}

}  // namespace brenvale
