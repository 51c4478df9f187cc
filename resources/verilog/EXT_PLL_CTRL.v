// External PLL control: programs the registers of an external PLL chip through its three-wire
// serial interface (clock, data, latch enable). After power-up, and again on each start
// pulse, it shifts the NUM_WORDS words of the WORDS table out in order, word 0 first, each one
// most significant bit first on rising clock edges and latched with a pulse on pll_le.
// Brenvale support module, Corvanta.

module EXT_PLL_CTRL #(
    parameter CLK_FREQ       = 50000000,  // system clock in Hz
    parameter SCLK_FREQ      = 1000000,   // serial clock in Hz
    parameter POWER_UP_DELAY = 500000,    // clocks from reset release to the first word
    parameter NUM_WORDS      = 3,
    parameter WORD_BITS      = 24,
    // Word n is WORDS[n*WORD_BITS +: WORD_BITS]; the board's top level sets the real values.
    parameter [NUM_WORDS*WORD_BITS-1:0] WORDS = {24'h000002, 24'h000001, 24'h000000}
) (
    input  wire clk,
    input  wire reset_n,
    input  wire start,      // one-cycle pulse: write the table again; ignored while busy
    output reg  pll_sclk,
    output reg  pll_sdata,
    output reg  pll_le,
    output wire busy,
    output reg  done        // high after the whole table has been written
);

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

  localparam HALF = (CLK_FREQ / (2 * SCLK_FREQ) > 1) ? CLK_FREQ / (2 * SCLK_FREQ) : 1;
  localparam LONGEST = (POWER_UP_DELAY > HALF) ? POWER_UP_DELAY : HALF;
  localparam COUNT_BITS = (LONGEST > 1) ? clog2(LONGEST + 1) : 1;
  localparam [COUNT_BITS-1:0] RELOAD = HALF - 1;
  localparam [COUNT_BITS-1:0] DELAY = POWER_UP_DELAY;
  localparam INDEX_BITS = (NUM_WORDS > 2) ? clog2(NUM_WORDS) : 1;
  localparam BIT_BITS = clog2(WORD_BITS + 1);

  localparam S_POWER_UP = 3'd0;
  localparam S_IDLE = 3'd1;
  localparam S_LOAD = 3'd2;
  localparam S_CLOCK_LOW = 3'd3;  // the data bit is set up while the clock is low
  localparam S_CLOCK_HIGH = 3'd4;  // the chip takes the bit on the rising edge
  localparam S_LATCH_WAIT = 3'd5;  // clock low for half a period before the latch pulse
  localparam S_LATCH = 3'd6;  // latch enable high for half a period

  reg [           2:0] state;
  reg [COUNT_BITS-1:0] count;
  reg [INDEX_BITS-1:0] word_index;
  reg [  BIT_BITS-1:0] bits_left;
  reg [ WORD_BITS-1:0] shift;

  wire                 half_over = (count == 0);
  wire [ WORD_BITS-1:0] word      = WORDS[word_index*WORD_BITS+:WORD_BITS];

  assign busy = (state != S_IDLE);

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      state      <= S_POWER_UP;
      count      <= DELAY;
      word_index <= {INDEX_BITS{1'b0}};
      bits_left  <= {BIT_BITS{1'b0}};
      shift      <= {WORD_BITS{1'b0}};
      pll_sclk   <= 1'b0;
      pll_sdata  <= 1'b0;
      pll_le     <= 1'b0;
      done       <= 1'b0;
    end else begin
      if (!half_over) count <= count - 1'b1;
      case (state)
        S_POWER_UP: if (half_over) state <= S_LOAD;
        S_IDLE: begin
          if (start) begin
            word_index <= {INDEX_BITS{1'b0}};
            done       <= 1'b0;
            state      <= S_LOAD;
          end
        end
        S_LOAD: begin
          shift     <= word << 1;
          pll_sdata <= word[WORD_BITS-1];
          bits_left <= WORD_BITS - 1;
          count     <= RELOAD;
          state     <= S_CLOCK_LOW;
        end
        S_CLOCK_LOW: begin
          if (half_over) begin
            pll_sclk <= 1'b1;
            count    <= RELOAD;
            state    <= S_CLOCK_HIGH;
          end
        end
        S_CLOCK_HIGH: begin
          if (half_over) begin
            pll_sclk <= 1'b0;
            count    <= RELOAD;
            if (bits_left == 0) begin
              state <= S_LATCH_WAIT;
            end else begin
              pll_sdata <= shift[WORD_BITS-1];
              shift     <= shift << 1;
              bits_left <= bits_left - 1'b1;
              state     <= S_CLOCK_LOW;
            end
          end
        end
        S_LATCH_WAIT: begin
          if (half_over) begin
            pll_le <= 1'b1;
            count  <= RELOAD;
            state  <= S_LATCH;
          end
        end
        default: begin  // S_LATCH
          if (half_over) begin
            pll_le <= 1'b0;
            if (word_index == NUM_WORDS - 1) begin
              done  <= 1'b1;
              state <= S_IDLE;
            end else begin
              word_index <= word_index + 1'b1;
              state      <= S_LOAD;
            end
          end
        end
      endcase
    end
  end

endmodule
