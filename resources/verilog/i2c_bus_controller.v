// I2C bus controller: the bit-level I2C master. It makes START (or repeated START) and STOP
// conditions and writes or reads one byte with its acknowledge bit on the open-drain SCL and
// SDA lines, and waits while a target stretches the clock.
// Brenvale support module, Corvanta.

module i2c_bus_controller #(
    parameter CLK_FREQ = 50000000,  // system clock in Hz
    parameter I2C_FREQ = 100000     // SCL clock in Hz
) (
    input  wire       clk,
    input  wire       reset_n,
    // A command is taken in a cycle where cmd_valid and cmd_ready are both high.
    input  wire [1:0] cmd,        // 0 START, 1 STOP, 2 WRITE byte, 3 READ byte
    input  wire       cmd_valid,
    output wire       cmd_ready,
    input  wire [7:0] tx_data,    // WRITE: the byte to send
    input  wire       tx_ack,     // READ: 1 acknowledges the byte (more bytes will be read)
    output reg  [7:0] rx_data,    // READ: the byte received
    output reg        rx_ack,     // WRITE: 1 when the target acknowledged the byte
    output reg        done,       // one-cycle pulse when a command has finished
    // Open-drain lines with external pull-ups: they are only pulled low or released.
    inout  wire       i2c_scl,
    inout  wire       i2c_sda
);

  localparam CMD_START = 2'd0;
  localparam CMD_STOP = 2'd1;
  localparam CMD_WRITE = 2'd2;
  localparam CMD_READ = 2'd3;

  // Every bit and every condition takes four quarters of the SCL period.
  localparam QUARTER = (CLK_FREQ / (4 * I2C_FREQ) > 1) ? CLK_FREQ / (4 * I2C_FREQ) : 1;

  function integer clog2;
    input integer value;
    integer rest;
    begin
      rest  = value - 1;
      clog2 = 0;
      while (rest > 0) begin
        clog2 = clog2 + 1;
        rest  = rest >> 1;
      end
    end
  endfunction

  localparam WIDTH = (QUARTER > 2) ? clog2(QUARTER) : 1;
  localparam [WIDTH-1:0] RELOAD = QUARTER - 1;

  reg             busy;
  reg [      1:0] op;
  reg [      1:0] phase;
  reg [      3:0] bit_count;
  reg [      8:0] shift;  // bits to drive out, MSB first; sampled bits come in at the bottom
  reg [WIDTH-1:0] wait_count;
  reg             scl_low;
  reg             sda_low;
  reg [      1:0] scl_sync;
  reg [      1:0] sda_sync;

  assign i2c_scl   = scl_low ? 1'b0 : 1'bz;
  assign i2c_sda   = sda_low ? 1'b0 : 1'bz;
  assign cmd_ready = !busy;

  // SCL released by us but still read low: a target is stretching the clock.
  wire stretched = !scl_low && !scl_sync[1];

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      scl_sync <= 2'b11;
      sda_sync <= 2'b11;
    end else begin
      scl_sync <= {scl_sync[0], i2c_scl};
      sda_sync <= {sda_sync[0], i2c_sda};
    end
  end

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      busy       <= 1'b0;
      op         <= CMD_START;
      phase      <= 2'd0;
      bit_count  <= 4'd0;
      shift      <= 9'h1ff;
      wait_count <= RELOAD;
      scl_low    <= 1'b0;
      sda_low    <= 1'b0;
      rx_data    <= 8'h00;
      rx_ack     <= 1'b0;
      done       <= 1'b0;
    end else begin
      done <= 1'b0;
      if (!busy) begin
        wait_count <= RELOAD;
        if (cmd_valid) begin
          busy      <= 1'b1;
          op        <= cmd;
          phase     <= 2'd0;
          bit_count <= 4'd0;
          // A 1 releases SDA: for the target's acknowledge after a write, for every data bit
          // of a read.
          shift     <= (cmd == CMD_READ) ? {8'hff, ~tx_ack} : {tx_data, 1'b1};
        end
      end else if (stretched) begin
        wait_count <= RELOAD;
      end else if (wait_count != 0) begin
        wait_count <= wait_count - 1'b1;
      end else begin
        // End of a quarter: take the next step of the command.
        wait_count <= RELOAD;
        phase      <= phase + 1'b1;
        case (op)
          CMD_START: begin
            case (phase)
              2'd0: sda_low <= 1'b0;  // SDA up first: SCL may still be low for a repeated START
              2'd1: scl_low <= 1'b0;
              2'd2: sda_low <= 1'b1;  // SDA falls while SCL is high
              default: begin
                scl_low <= 1'b1;
                busy    <= 1'b0;
                done    <= 1'b1;
              end
            endcase
          end
          CMD_STOP: begin
            case (phase)
              2'd0: scl_low <= 1'b1;
              2'd1: sda_low <= 1'b1;
              2'd2: scl_low <= 1'b0;
              default: begin
                sda_low <= 1'b0;  // SDA rises while SCL is high
                busy    <= 1'b0;
                done    <= 1'b1;
              end
            endcase
          end
          CMD_WRITE, CMD_READ: begin  // eight data bits, then the acknowledge bit
            case (phase)
              2'd0: sda_low <= ~shift[8];
              2'd1: scl_low <= 1'b0;
              2'd2: shift <= {shift[7:0], sda_sync[1]};
              default: begin
                scl_low   <= 1'b1;
                bit_count <= bit_count + 1'b1;
                if (bit_count == 4'd8) begin
                  rx_data <= shift[8:1];
                  rx_ack  <= ~shift[0];
                  busy    <= 1'b0;
                  done    <= 1'b1;
                end
              end
            endcase
          end
        endcase
      end
    end
  end

endmodule
