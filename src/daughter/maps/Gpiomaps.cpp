// Pin maps of the cards for the 40-pin GPIO header (kind 3) and of the card that spans two
// GPIO headers (kind 4). Slots 11 and 12 (5 V, ground) and 29 and 30 (3.3 V, ground) of a
// 40-pin header carry no signal.
//
// Serial and handshake signals are named after the pin of the device on the card, so a
// module's "TXD" is an input of the FPGA and its "RXD" an output.
#include "daughter/Cardmap.h"

namespace brenvale {
namespace {

// The fixed standard of the cards that drive their header at 3.3-V LVTTL whatever the header
// is attached with.
constexpr int32_t kLvttl = 8;

CardMap GpioDefault() {
  CardMap map;
  map.slotCount = 40;
  map.baseNameOverridable = true;
  map.rows = {
      Run("GPIO_D[%d]", InOut, kHeaderStd,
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
      Pin("CAM_PIXCLK", Input, kHeaderStd, 1),
      Run("CAM_DATA[%d]", Input, kHeaderStd, Slots({{2}, SlotRange(4, 10), SlotRange(13, 16)})),
      Pin("CAM_XCLKIN", Output, kHeaderStd, 17),
      Pin("CAM_RESET_n", Output, kHeaderStd, 18),
      Pin("CAM_TRIGGER", Output, kHeaderStd, 19),
      Pin("CAM_STROBE", Input, kHeaderStd, 20),
      Pin("CAM_LVAL", Input, kHeaderStd, 21),
      Pin("CAM_FVAL", Input, kHeaderStd, 22),
      Pin("CAM_SDATA", InOut, kHeaderStd, 23),
      Pin("CAM_SCLK", Output, kHeaderStd, 24),
  };
  return map;
}

// MIPI Camera (GPIO): a MIPI sensor behind a bridge that turns its CSI-2 lanes into a 10-bit
// parallel pixel port; the bridge and the sensor each have their own I2C bus.
CardMap MipiCameraGpio() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Pin("MIPI_PIXEL_CLK", Input, kHeaderStd, 1),
      Pin("MIPI_REFCLK", Output, kHeaderStd, 2),
      Pin("MIPI_PIXEL_HS", Input, kHeaderStd, 3),
      Pin("MIPI_PIXEL_VS", Input, kHeaderStd, 4),
      Run("MIPI_PIXEL_D[%d]", Input, kHeaderStd, Slots({SlotRange(5, 10), SlotRange(13, 16)})),
      Pin("MIPI_RESET_n", Output, kHeaderStd, 17),
      Pin("MIPI_I2C_SCL", InOut, kHeaderStd, 18),
      Pin("MIPI_I2C_SDA", InOut, kHeaderStd, 19),
      Pin("CAMERA_MCLK", Output, kHeaderStd, 20),
      Pin("CAMERA_PWDN_n", Output, kHeaderStd, 21),
      Pin("CAMERA_TRIGGER", Output, kHeaderStd, 22),
      Pin("CAMERA_I2C_SCL", InOut, kHeaderStd, 23),
      Pin("CAMERA_I2C_SDA", InOut, kHeaderStd, 24),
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
      Pin("LCD_DCLK", Output, kHeaderStd, 1),
      Pin("LCD_DIM", Output, kHeaderStd, 2),
      Pin("LCD_HSD", Output, kHeaderStd, 3),
      Pin("LCD_VSD", Output, kHeaderStd, 4),
      Run("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(5, 10), SlotRange(13, 14)})),
      Run("LCD_G[%d]", Output, kHeaderStd, SlotRange(15, 22)),
      Run("LCD_R[%d]", Output, kHeaderStd, Slots({SlotRange(23, 28), SlotRange(31, 32)})),
      Pin("TOUCH_DCLK", Output, kHeaderStd, 33),
      Pin("TOUCH_CS_n", Output, kHeaderStd, 34),
      Pin("TOUCH_DIN", Output, kHeaderStd, 35),
      Pin("TOUCH_DOUT", Input, kHeaderStd, 36),
      Pin("TOUCH_BUSY", Input, kHeaderStd, 37),
      Pin("TOUCH_PENIRQ_n", Input, kHeaderStd, 38),
      Pin("EEP_I2C_SCLK", Output, kHeaderStd, 39),
      Pin("EEP_I2C_SDAT", InOut, kHeaderStd, 40),
  };
  return map;
}

// Large Touch Display: an 18-bit RGB panel, a resistive touch controller on SPI, an
// ambient-light sensor on I2C and the fault flag of the backlight driver.
CardMap LargeTouchDisplay() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Pin("LCD_DCLK", Output, kLvttl, 1),
      Pin("LCD_HSD", Output, kLvttl, 2),
      Pin("LCD_VSD", Output, kLvttl, 3),
      Pin("LCD_DE", Output, kLvttl, 4),
      Pin("LCD_DIM", Output, kLvttl, 5),
      Pin("BL_FAULT_n", Input, kLvttl, 6),
      Run("LCD_B[%d]", Output, kLvttl, Slots({SlotRange(7, 10), SlotRange(13, 14)})),
      Run("LCD_G[%d]", Output, kLvttl, SlotRange(15, 20)),
      Run("LCD_R[%d]", Output, kLvttl, SlotRange(21, 26)),
      Pin("TOUCH_DCLK", Output, kLvttl, 27),
      Pin("TOUCH_CS_n", Output, kLvttl, 28),
      Pin("TOUCH_DIN", Output, kLvttl, 31),
      Pin("TOUCH_DOUT", Input, kLvttl, 32),
      Pin("TOUCH_BUSY", Input, kLvttl, 33),
      Pin("TOUCH_PENIRQ_n", Input, kLvttl, 34),
      Pin("ALS_I2C_SCL", Output, kLvttl, 35),
      Pin("ALS_I2C_SDA", InOut, kLvttl, 36),
      Pin("ALS_INT_n", Input, kLvttl, 37),
  };
  return map;
}

// Mini Touch Display: a 16-bit (5-6-5) RGB panel and a resistive touch controller on SPI.
CardMap MiniTouchDisplay() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Pin("LCD_DCLK", Output, kHeaderStd, 1),
      Pin("LCD_HSD", Output, kHeaderStd, 2),
      Pin("LCD_VSD", Output, kHeaderStd, 3),
      Pin("LCD_DE", Output, kHeaderStd, 4),
      Pin("LCD_DIM", Output, kHeaderStd, 5),
      Pin("LCD_RESET_n", Output, kHeaderStd, 6),
      Run("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(7, 10), {13}})),
      Run("LCD_G[%d]", Output, kHeaderStd, SlotRange(14, 19)),
      Run("LCD_R[%d]", Output, kHeaderStd, SlotRange(20, 24)),
      Pin("TOUCH_DCLK", Output, kHeaderStd, 25),
      Pin("TOUCH_CS_n", Output, kHeaderStd, 26),
      Pin("TOUCH_DIN", Output, kHeaderStd, 27),
      Pin("TOUCH_DOUT", Input, kHeaderStd, 28),
      Pin("TOUCH_BUSY", Input, kHeaderStd, 31),
      Pin("TOUCH_PENIRQ_n", Input, kHeaderStd, 32),
  };
  return map;
}

// Capacitive Touch Panel: a 24-bit RGB panel in DE mode with backlight dimming and a
// capacitive touch controller on I2C with its interrupt.
CardMap CapacitiveTouchPanel() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Pin("LCD_DCLK", Output, kHeaderStd, 1),
      Pin("LCD_DE", Output, kHeaderStd, 2),
      Pin("LCD_DIM", Output, kHeaderStd, 3),
      Run("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(4, 10), {13}})),
      Run("LCD_G[%d]", Output, kHeaderStd, SlotRange(14, 21)),
      Run("LCD_R[%d]", Output, kHeaderStd, Slots({SlotRange(22, 28), {31}})),
      Pin("TOUCH_I2C_SCL", Output, kHeaderStd, 32),
      Pin("TOUCH_I2C_SDA", InOut, kHeaderStd, 33),
      Pin("TOUCH_INT_n", Input, kHeaderStd, 34),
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
      Pin("LCD_DCLK", Output, kHeaderStd, 1),
      Pin("LCD_HSD", Output, kHeaderStd, 2),
      Pin("LCD_VSD", Output, kHeaderStd, 3),
      Pin("LCD_DE", Output, kHeaderStd, 4),
      Pin("LCD_DIM", Output, kHeaderStd, 5),
      Pin("LCD_RESET_n", Output, kHeaderStd, 6),
      Pin("LCD_UD", Output, kHeaderStd, 7),
      Pin("LCD_LR", Output, kHeaderStd, 8),
      Run("LCD_B[%d]", Output, kHeaderStd, Slots({SlotRange(9, 10), SlotRange(13, 16)})),
      Run("LCD_G[%d]", Output, kHeaderStd, SlotRange(17, 22)),
      Run("LCD_R[%d]", Output, kHeaderStd, SlotRange(23, 28)),
      Pin("TOUCH_I2C_SCL", Output, kHeaderStd, 31),
      Pin("TOUCH_I2C_SDA", InOut, kHeaderStd, 32),
      Pin("TOUCH_INT_n", Input, kHeaderStd, 33),
      Pin("TOUCH_RESET_n", Output, kHeaderStd, 34),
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
      Pin("ADC_DCO_A", Input, kHeaderStd, 1),
      Pin("ADC_CLK_A", Output, kHeaderStd, 2),
      Pin("ADC_DCO_B", Input, kHeaderStd, 3),
      Pin("ADC_CLK_B", Output, kHeaderStd, 4),
      Pin("ADC_OR_A", Input, kHeaderStd, 5),
      Pin("ADC_OR_B", Input, kHeaderStd, 6),
      Pin("ADC_OE_n", Output, kHeaderStd, 7),
      Pin("ADC_DFS", Output, kHeaderStd, 8),
      Run("ADC_DA[%d]", Input, kHeaderStd, Slots({SlotRange(9, 10), SlotRange(13, 24)})),
      Run("ADC_DB[%d]", Input, kHeaderStd, Slots({SlotRange(25, 28), SlotRange(31, 40)})),
      // Second header: the DAC.
      Pin("DAC_CLK_A", Output, kHeaderStd, 41),
      Pin("DAC_WRT_A", Output, kHeaderStd, 42),
      Pin("DAC_CLK_B", Output, kHeaderStd, 43),
      Pin("DAC_WRT_B", Output, kHeaderStd, 44),
      Pin("DAC_MODE", Output, kHeaderStd, 45),
      Pin("DAC_SLEEP", Output, kHeaderStd, 46),
      Run("DAC_DA[%d]", Output, kHeaderStd, Slots({SlotRange(47, 50), SlotRange(53, 62)})),
      Run("DAC_DB[%d]", Output, kHeaderStd, Slots({SlotRange(63, 68), SlotRange(71, 78)})),
  };
  return map;
}

// USB Bridge Card - FIFO: a USB device bridge in synchronous FIFO mode: byte-wide data bus,
// FIFO flags and strobes, and the 60-MHz FIFO clock.
CardMap UsbBridgeFifo() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Pin("USB_CLKOUT", Input, kLvttl, 1),     Pin("USB_OE_n", Output, kLvttl, 2),
      Pin("USB_RXF_n", Input, kLvttl, 3),      Pin("USB_TXE_n", Input, kLvttl, 4),
      Pin("USB_RD_n", Output, kLvttl, 5),      Pin("USB_WR_n", Output, kLvttl, 6),
      Pin("USB_SIWU", Output, kLvttl, 7),      Pin("USB_RESET_n", Output, kLvttl, 8),
      Pin("USB_PWRSAV_n", Output, kLvttl, 9),  Pin("USB_PWREN_n", Input, kLvttl, 10),
      Pin("USB_SUSPEND_n", Input, kLvttl, 13), Run("USB_D[%d]", InOut, kLvttl, SlotRange(14, 21)),
  };
  return map;
}

// USB Bridge Card - Direct: the same dual-channel bridge with its four byte ports (data and
// control of channels A and B) brought out directly as bidirectional pins.
CardMap UsbBridgeDirect() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Run("USB_AD[%d]", InOut, kLvttl, SlotRange(1, 8)),
      Run("USB_AC[%d]", InOut, kLvttl, Slots({SlotRange(9, 10), SlotRange(13, 18)})),
      Run("USB_BD[%d]", InOut, kLvttl, SlotRange(19, 26)),
      Run("USB_BC[%d]", InOut, kLvttl, Slots({SlotRange(27, 28), SlotRange(31, 36)})),
      Pin("USB_RESET_n", Output, kLvttl, 37),
      Pin("USB_PWREN_n", Input, kLvttl, 38),
      Pin("USB_SUSPEND_n", Input, kLvttl, 39),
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
      Pin("SENS_ADC_SCLK", Output, kLvttl, 1),
      Pin("SENS_ADC_DIN", Output, kLvttl, 2),
      Pin("SENS_ADC_DOUT", Input, kLvttl, 3),
      Pin("SENS_ADC_CS_n", Output, kLvttl, 4),
      Pin("SENS_ACC_SCLK", Output, kLvttl, 5),
      Pin("SENS_ACC_SDI", Output, kLvttl, 6),
      Pin("SENS_ACC_SDO", Input, kLvttl, 7),
      Pin("SENS_ACC_CS_n", Output, kLvttl, 8),
      Run("SENS_ACC_INT[%d]", Input, kLvttl, SlotRange(9, 10)),
      Pin("SENS_I2C_SCL", Output, kLvttl, 13),
      Pin("SENS_I2C_SDA", InOut, kLvttl, 14),
      Pin("SENS_TEMP_DQ", InOut, kLvttl, 15),
      Pin("SENS_HUM_DATA", InOut, kLvttl, 16),
      Pin("SENS_US_TRIG", Output, kLvttl, 17),
      Pin("SENS_US_ECHO", Input, kLvttl, 18),
      Pin("SENS_IR_TX", Output, kLvttl, 19),
      Pin("SENS_IR_RX", Input, kLvttl, 20),
      Pin("SENS_BUZZER", Output, kLvttl, 21),
      Run("SENS_EXT_IO[%d]", InOut, kLvttl, SlotRange(22, 23)),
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
      Run("CAR_MTR_PWM[%d]", Output, kLvttl, SlotRange(1, 2)),
      Run("CAR_MTR_DIR[%d]", Output, kLvttl, SlotRange(3, 4)),
      Pin("CAR_MTR_STBY", Output, kLvttl, 5),
      Pin("CAR_ADC_SCLK", Output, kLvttl, 6),
      Pin("CAR_ADC_DIN", Output, kLvttl, 7),
      Pin("CAR_ADC_DOUT", Input, kLvttl, 8),
      Pin("CAR_ADC_CS_n", Output, kLvttl, 9),
      Pin("CAR_US_TRIG", Output, kLvttl, 10),
      Pin("CAR_US_ECHO", Input, kLvttl, 13),
      Pin("CAR_IR_RX", Input, kLvttl, 14),
      Pin("CAR_BUZZER", Output, kLvttl, 15),
      Pin("CAR_I2C_SCL", InOut, kLvttl, 16),
      Pin("CAR_I2C_SDA", InOut, kLvttl, 17),
      Pin("CAR_LCD_RS", Output, kLvttl, 18),
      Pin("CAR_LCD_RW", Output, kLvttl, 19),
      Pin("CAR_LCD_EN", Output, kLvttl, 20),
      Run("CAR_LCD_D[%d]", InOut, kLvttl, SlotRange(21, 28)),
      Run("CAR_EXT_IO[%d]", InOut, kLvttl, SlotRange(31, 36)),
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
      Run("BAL_MTR_PWM[%d]", Output, kLvttl, SlotRange(1, 2)),
      Run("BAL_MTR_IN1[%d]", Output, kLvttl, SlotRange(3, 4)),
      Run("BAL_MTR_IN2[%d]", Output, kLvttl, SlotRange(5, 6)),
      Pin("BAL_MTR_STBY", Output, kLvttl, 7),
      Run("BAL_ENC_A[%d]", Input, kLvttl, SlotRange(8, 9)),
      Run("BAL_ENC_B[%d]", Input, kLvttl, {10, 13}),
      Pin("BAL_IMU_SCL", InOut, kLvttl, 14),
      Pin("BAL_IMU_SDA", InOut, kLvttl, 15),
      Pin("BAL_IMU_INT", Input, kLvttl, 16),
      Pin("BAL_ADC_SCLK", Output, kLvttl, 17),
      Pin("BAL_ADC_DIN", Output, kLvttl, 18),
      Pin("BAL_ADC_DOUT", Input, kLvttl, 19),
      Pin("BAL_ADC_CS_n", Output, kLvttl, 20),
      Pin("BAL_US_TRIG", Output, kLvttl, 21),
      Pin("BAL_US_ECHO", Input, kLvttl, 22),
      Pin("BAL_IR_RX", Input, kLvttl, 23),
      Pin("BAL_BT_TXD", Input, kLvttl, 24),
      Pin("BAL_BT_RXD", Output, kLvttl, 25),
      Pin("BAL_BT_STATE", Input, kLvttl, 26),
      Pin("BAL_BUZZER", Output, kLvttl, 27),
      Run("BAL_EXT_IO[%d]", InOut, kLvttl, Slots({{28}, SlotRange(31, 40)})),
  };
  return map;
}

// Motion Control Kit: one motor driver (PWM, direction) with its quadrature encoder, an I2C
// bus for the motion sensors, and three eight-pin bidirectional module ports.
CardMap MotionControlKit() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Pin("MC_ENC_A", Input, kHeaderStd, 1),
      Pin("MC_MOTOR_PWM", Output, kHeaderStd, 2),
      Pin("MC_ENC_B", Input, kHeaderStd, 3),
      Pin("MC_MOTOR_DIR", Output, kHeaderStd, 4),
      Pin("MC_I2C_SCL", InOut, kHeaderStd, 5),
      Pin("MC_I2C_SDA", InOut, kHeaderStd, 6),
      Run("MC_PORT_A[%d]", InOut, kHeaderStd, Slots({SlotRange(7, 10), SlotRange(13, 16)})),
      Run("MC_PORT_B[%d]", InOut, kHeaderStd, SlotRange(17, 24)),
      Run("MC_PORT_C[%d]", InOut, kHeaderStd, Slots({SlotRange(25, 28), SlotRange(31, 34)})),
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
      Pin("RF_SCK", Output, kHeaderStd, 1),
      Pin("RF_MOSI", Output, kHeaderStd, 2),
      Pin("RF_MISO", Input, kHeaderStd, 3),
      Pin("RF_CS_n", Output, kHeaderStd, 4),
      Pin("RF_CE", Output, kHeaderStd, 5),
      Pin("RF_IRQ_n", Input, kHeaderStd, 6),
      Pin("WIFI_TXD", Input, kHeaderStd, 7),
      Pin("WIFI_RXD", Output, kHeaderStd, 8),
      Pin("WIFI_RTS_n", Input, kHeaderStd, 9),
      Pin("WIFI_CTS_n", Output, kHeaderStd, 10),
      Pin("WIFI_RESET_n", Output, kHeaderStd, 13),
      Pin("ACC_SCLK", Output, kHeaderStd, 14),
      Pin("ACC_SDI", Output, kHeaderStd, 15),
      Pin("ACC_SDO", Input, kHeaderStd, 16),
      Pin("ACC_CS_n", Output, kHeaderStd, 17),
      Run("ACC_INT[%d]", Input, kHeaderStd, SlotRange(18, 19)),
      Pin("SENS_I2C_SCL", InOut, kHeaderStd, 20),
      Pin("SENS_I2C_SDA", InOut, kHeaderStd, 21),
      Pin("LIGHT_INT_n", Input, kHeaderStd, 22),
      Pin("HUM_DATA", InOut, kHeaderStd, 23),
      Pin("PIR_DET", Input, kHeaderStd, 24),
      Run("SENS_EXT_IO[%d]", InOut, kHeaderStd, Slots({SlotRange(25, 28), SlotRange(31, 38)})),
  };
  return map;
}

// Wireless Sensor Card 2: the first card's radio, Wi-Fi module (now with an enable pin),
// accelerometer and sensor bus, with a gas-sensor alarm added.
CardMap WirelessSensor2() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Pin("RF_SCK", Output, kHeaderStd, 1),
      Pin("RF_MOSI", Output, kHeaderStd, 2),
      Pin("RF_MISO", Input, kHeaderStd, 3),
      Pin("RF_CS_n", Output, kHeaderStd, 4),
      Pin("RF_CE", Output, kHeaderStd, 5),
      Pin("RF_IRQ_n", Input, kHeaderStd, 6),
      Pin("WIFI_TXD", Input, kHeaderStd, 7),
      Pin("WIFI_RXD", Output, kHeaderStd, 8),
      Pin("WIFI_RTS_n", Input, kHeaderStd, 9),
      Pin("WIFI_CTS_n", Output, kHeaderStd, 10),
      Pin("WIFI_RESET_n", Output, kHeaderStd, 13),
      Pin("WIFI_EN", Output, kHeaderStd, 14),
      Pin("ACC_SCLK", Output, kHeaderStd, 15),
      Pin("ACC_SDI", Output, kHeaderStd, 16),
      Pin("ACC_SDO", Input, kHeaderStd, 17),
      Pin("ACC_CS_n", Output, kHeaderStd, 18),
      Run("ACC_INT[%d]", Input, kHeaderStd, SlotRange(19, 20)),
      Pin("SENS_I2C_SCL", InOut, kHeaderStd, 21),
      Pin("SENS_I2C_SDA", InOut, kHeaderStd, 22),
      Pin("LIGHT_INT_n", Input, kHeaderStd, 23),
      Pin("HUM_DATA", InOut, kHeaderStd, 24),
      Pin("PIR_DET", Input, kHeaderStd, 25),
      Pin("GAS_ALERT_n", Input, kHeaderStd, 26),
      Run("SENS_EXT_IO[%d]", InOut, kHeaderStd, Slots({SlotRange(27, 28), SlotRange(31, 40)})),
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
      Pin("RV_CLK_OUT", Input, kHeaderStd, 1),
      Pin("RV_RESET_n", Output, kHeaderStd, 2),
      Pin("RV_BUTTON", Input, kHeaderStd, 3),
      Pin("RV_JTAG_TCK", Output, kHeaderStd, 4),
      Pin("RV_JTAG_TMS", Output, kHeaderStd, 5),
      Pin("RV_JTAG_TDI", Output, kHeaderStd, 6),
      Pin("RV_JTAG_TDO", Input, kHeaderStd, 7),
      Pin("RV_UART_TXD", Input, kHeaderStd, 8),
      Pin("RV_UART_RXD", Output, kHeaderStd, 9),
      Pin("RV_SPI_SCLK", Input, kHeaderStd, 10),
      Pin("RV_SPI_CS_n", Input, kHeaderStd, 13),
      Pin("RV_SPI_MOSI", Input, kHeaderStd, 14),
      Pin("RV_SPI_MISO", Output, kHeaderStd, 15),
      Pin("RV_I2C_SCL", InOut, kHeaderStd, 16),
      Pin("RV_I2C_SDA", InOut, kHeaderStd, 17),
      Run("RV_GPIO[%d]", InOut, kHeaderStd, Slots({SlotRange(18, 28), SlotRange(31, 40)})),
  };
  return map;
}

// Arduino Digital: the sixteen digital pins of an Arduino-style shield header.
CardMap ArduinoDigital() {
  CardMap map;
  map.slotCount = 40;
  map.rows = {
      Run("ARDUINO_IO[%d]", InOut, kLvttl, Slots({SlotRange(1, 10), SlotRange(13, 18)})),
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
