// Clock divider: divides the input clock by DIVIDE and gives both a one-cycle clock enable
// and a divided clock that is high for the first DIVIDE/2 input cycles of each period.
// Brenvale support module, Corvanta.

module clock_divider #(
    parameter DIVIDE = 2  // input cycles per output period, at least 2
) (
    input  wire clk,
    input  wire reset_n,
    output reg  clk_en,   // high for one input cycle once every DIVIDE cycles
    output reg  clk_out   // divided clock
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

  localparam WIDTH = (DIVIDE > 2) ? clog2(DIVIDE) : 1;
  localparam [WIDTH-1:0] LAST = DIVIDE - 1;
  localparam [WIDTH-1:0] HIGH_CYCLES = DIVIDE / 2;

  reg [WIDTH-1:0] count;

  always @(posedge clk or negedge reset_n) begin
    if (!reset_n) begin
      count   <= {WIDTH{1'b0}};
      clk_en  <= 1'b0;
      clk_out <= 1'b0;
    end else begin
      if (count == LAST) count <= {WIDTH{1'b0}};
      else count <= count + 1'b1;
      clk_en  <= (count == LAST);
      clk_out <= (count < HIGH_CYCLES);
    end
  end

endmodule
