// I2C register controller: writes or reads byte_count consecutive registers of an I2C device
// from reg_addr on. A write sends the device address, the register address and the data
// bytes in one transaction; a read sends the device address and the register address, then
// reads the data bytes after a repeated START.
// Brenvale support module, Corvanta.

module i2c_reg_controller #(
    parameter CLK_FREQ = 50000000,  // system clock in Hz
    parameter I2C_FREQ = 100000     // SCL clock in Hz
) (
    input  wire       clk,
    input  wire       reset_n,
    input  wire       start,       // one-cycle pulse that starts an access; ignored while busy
    input  wire       read,        // 0 write the registers, 1 read them
    input  wire [6:0] dev_addr,    // 7-bit device address
    input  wire [7:0] reg_addr,    // first register
    input  wire [3:0] byte_count,  // registers to write (1 to 14) or to read (1 to 15)
    input  wire [7:0] wr_data,     // write: the value for register reg_addr + data_index
    output wire [3:0] data_index,  // write: the data byte being sent
    output wire [7:0] rd_data,     // read: register values in order, one per rd_valid pulse
    output wire       rd_valid,
    output wire       busy,
    output wire       done,        // one-cycle pulse at the end of the access
    output wire       ack_error,   // the device did not acknowledge the last access
    inout  wire       i2c_scl,
    inout  wire       i2c_sda
);

  reg  [7:0] reg_addr_held;
  wire [3:0] byte_index;
  wire       begin_access = start && !busy;

  // Byte 0 of the write part is always the register address.
  wire [7:0] tx_byte = (byte_index == 4'd0) ? reg_addr_held : wr_data;

  assign data_index = byte_index - 1'b1;

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) reg_addr_held <= 8'h00;
    else if (begin_access) reg_addr_held <= reg_addr;
  end

  i2c_controller #(
      .CLK_FREQ(CLK_FREQ),
      .I2C_FREQ(I2C_FREQ)
  ) transaction (
      .clk       (clk),
      .reset_n   (reset_n),
      .start     (begin_access),
      .dev_addr  (dev_addr),
      .wr_count  (read ? 4'd1 : byte_count + 1'b1),
      .rd_count  (read ? byte_count : 4'd0),
      .wr_data   (tx_byte),
      .data_index(byte_index),
      .rd_data   (rd_data),
      .rd_valid  (rd_valid),
      .busy      (busy),
      .done      (done),
      .ack_error (ack_error),
      .i2c_scl   (i2c_scl),
      .i2c_sda   (i2c_sda)
  );

endmodule
